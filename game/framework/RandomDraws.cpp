/*
 * Turns raw results of the shared stream into fractions, percentages and small ranges.
 */
#include "game/framework/RandomDraws.h"

#include <cmath>
#include <cstdlib>

namespace quillop::draw {

void seed(long value) { srand48(value); }

long raw() { return lrand48(); }

// A float cannot hold 2147483647 and rounds it up to 2^31, so that result gives 1 and percentOf
// 100.
float unitOf(long result) { return static_cast<float>(result) * std::ldexp(1.0f, -31); }

float unit() { return unitOf(raw()); }

double unitDouble() { return static_cast<double>(raw()) / 2147483648.0; }

int percentOf(long result) { return static_cast<int>(std::floor(unitOf(result) * 100)); }

int percent() { return percentOf(raw()); }

int percentDouble() { return static_cast<int>(unitDouble() * 100); }

// n must not be 0.
int below(int n) { return static_cast<int>(static_cast<unsigned>(percent()) % static_cast<unsigned>(n)); }

int belowDouble(int n) { return percentDouble() % n; }

}  // namespace quillop::draw
