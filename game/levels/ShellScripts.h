// Level 5's eighteen shuffle scripts: which cup the egg starts under, which
// two cups the hands take, the moves in order, which two cups they let go of,
// and the cup the egg ends under.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quillop {

// A pair of cup places, as the hold and release sheets name them.
enum CupPair { Cups01 = 0, Cups02 = 1, Cups12 = 2 };

struct ShellScript {
  int startCup;
  CupPair hold;
  std::vector<std::string_view> moves;  // sheet names without "level_5_"
  CupPair release;
  int finalCup;
};

const std::array<ShellScript, 18>& shellScripts();

// The script a round plays for one lrand48() result: r = floor(u x 100) for
// u = draw x 2^-31 in single precision, then r mod 18, so scripts 0 to 9 come
// up 6 times in 100 and 10 to 17 five times.
size_t shellScriptForDraw(long result);

// The two places a move exchanges ("swap_X_Y..."), or nothing for a feint
// ("noswap_X_Y").
std::optional<std::pair<int, int>> placesSwapped(std::string_view move);

}  // namespace quillop
