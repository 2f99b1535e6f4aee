// The game's random draws, all from the C library's 48-bit stream (lrand48).
// Stage and arcade play never seed it; a party seeds it before every turn so
// each player of a round meets the same draws. Each draw takes exactly one
// number from the stream, so a seeded run replays exactly. u is the 31-bit
// result times 2^-31.
#pragma once

namespace quillop::draw {

// Restarts the stream from `value` (srand48).
void seed(long value);

// The raw 31-bit result, for rules that reduce it themselves.
long raw();
// u in single precision: [0, 1], where rounding can give exactly 1.
float unit();
// The same for a raw result drawn earlier.
float unitOf(long result);
// u in double precision: [0, 1).
double unitDouble();
// floor(u x 100) with u in single precision: 0..99, rarely 100.
int percent();
// The same for a raw result drawn earlier.
int percentOf(long result);
// int(u x 100) with u in double precision: 0..99.
int percentDouble();
// percent() mod n, an unsigned remainder: 0..n-1.
int below(int n);
// percentDouble() mod n: 0..n-1.
int belowDouble(int n);

}  // namespace quillop::draw
