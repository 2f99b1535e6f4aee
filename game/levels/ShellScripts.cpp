/*
 * A fixed table describes each shuffle as a list of move names, and two small functions pick an
 * entry and read a name. shellScriptForDraw turns a random result into an index into the table,
 * and placesSwapped turns one move name into the two places it exchanges. Applying those pairs in
 * order to an entry's startCup leads to its finalCup, so the moves and the final cup must be
 * changed together.
 */
#include "game/levels/ShellScripts.h"

#include "game/framework/RandomDraws.h"

namespace quillop {

// In script 0 the egg starts at 0 and goes to 1, 2, 0, then stays for a swap of 1 and 2, goes to
// 1, stays for a swap of 0 and 2, returns to 0 and stays there for the last swap, which agrees
// with finalCup 0; the feints move nothing. In each entry the hold pair is the pair of the first
// move and the release pair that of the last, so a changed first or last move needs its pair
// changed too.
const std::array<ShellScript, 18>& shellScripts() {
  // Built once, on the first call, and kept for the rest of the run, so callers may hold on to the
  // reference. The moves are views of string literals, which live as long as the program; a name
  // put together at run time would need an owner of its own.
  static const std::array<ShellScript, 18> scripts{{
      {0, Cups01, {"swap_0_1_0-2", "swap_1_2_1-0", "noswap_0_2", "swap_0_2_0-1", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2"},
       Cups12, 0},
      {0, Cups01, {"swap_0_1_1-2", "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_1-0", "swap_0_2"},
       Cups02, 2},
      {0, Cups02, {"swap_0_2_2-1", "swap_0_1_1-2", "swap_0_2_0-1", "noswap_1_2", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_1-0", "swap_0_2_0-1", "swap_1_2"},
       Cups12, 1},
      {0, Cups01, {"swap_0_1_0-2", "noswap_1_2", "swap_1_2_1-0", "swap_0_2_0-1", "swap_1_2_2-0", "noswap_0_1",
                   "swap_0_1_1-2", "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2"},
       Cups12, 0},
      {0, Cups01, {"swap_0_1_1-2", "noswap_0_2", "swap_0_2_2-1", "swap_0_1_0-2", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "noswap_1_2", "swap_1_2_1-0", "swap_0_2"},
       Cups02, 2},
      {0, Cups02, {"swap_0_2_2-1", "noswap_0_1", "swap_0_1_1-2", "swap_0_2_0-1", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_1-0", "noswap_0_2", "swap_0_2_0-1",
                   "swap_1_2"},
       Cups12, 1},
      {1, Cups01, {"swap_0_1_0-2", "swap_1_2_1-0", "noswap_0_2", "swap_0_2_0-1", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2"},
       Cups12, 1},
      {1, Cups01, {"swap_0_1_1-2", "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_1-0", "swap_1_2"},
       Cups12, 2},
      {1, Cups02, {"swap_0_2_2-1", "swap_0_1_1-2", "swap_0_2_0-1", "noswap_1_2", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_1-0", "swap_0_2_0-1", "swap_1_2"},
       Cups12, 2},
      {1, Cups01, {"swap_0_1_0-2", "noswap_1_2", "swap_1_2_1-0", "swap_0_2_0-1", "swap_1_2_2-0", "noswap_0_1",
                   "swap_0_1_1-2", "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2"},
       Cups12, 1},
      {1, Cups01, {"swap_0_1_1-2", "noswap_0_2", "swap_0_2_2-1", "swap_0_1_0-2", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "noswap_1_2", "swap_1_2_1-0", "swap_0_2_2-1",
                   "swap_0_1"},
       Cups01, 0},
      {1, Cups02, {"swap_0_2_2-1", "noswap_0_1", "swap_0_1_1-2", "swap_0_2_0-1", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_1-0", "noswap_0_2", "swap_0_2_0-1",
                   "swap_1_2_2-0", "swap_0_1"},
       Cups01, 2},
      {2, Cups01, {"swap_0_1_0-2", "swap_1_2_1-0", "noswap_0_2", "swap_0_2_0-1", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_2-0", "swap_0_1_0-2", "swap_1_2"},
       Cups12, 1},
      {2, Cups01, {"swap_0_1_1-2", "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_1-0", "swap_0_2_0-1", "swap_1_2_2-0",
                   "swap_0_1"},
       Cups01, 1},
      {2, Cups02, {"swap_0_2_2-1", "swap_0_1_1-2", "swap_0_2_0-1", "noswap_1_2", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_1-0", "swap_0_2_0-1", "swap_1_2"},
       Cups12, 0},
      {2, Cups01, {"swap_0_1_0-2", "noswap_1_2", "swap_1_2_1-0", "swap_0_2_0-1", "swap_1_2_2-0", "noswap_0_1",
                   "swap_0_1_1-2", "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2"},
       Cups12, 2},
      {2, Cups01, {"swap_0_1_1-2", "noswap_0_2", "swap_0_2_2-1", "swap_0_1_0-2", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "noswap_1_2", "swap_1_2_1-0", "swap_0_2_0-1",
                   "swap_1_2"},
       Cups12, 0},
      {2, Cups02, {"swap_0_2_2-1", "noswap_0_1", "swap_0_1_1-2", "swap_0_2_0-1", "swap_1_2_2-0", "swap_0_1_1-2",
                   "swap_0_2_2-1", "noswap_0_1", "swap_0_1_0-2", "swap_1_2_1-0", "noswap_0_2", "swap_0_2_0-1",
                   "swap_1_2_2-0", "swap_0_1"},
       Cups01, 1},
  }};
  return scripts;
}

// The 18 has to match the size of the table. As 100 is not a multiple of 18, the values 90 to 99
// come round again to scripts 0 to 9: 95 gives 95 - 5 x 18 = 5. The unsigned cast keeps the
// remainder from being negative, so the index stays within 0 to 17.
size_t shellScriptForDraw(long result) { return static_cast<unsigned>(draw::percentOf(result)) % 18; }

// For "swap_1_2_1-0" the characters at offsets 5 and 7 give the pair 1 and 2, and whatever follows
// them is not read. The places must therefore stay single digits parted by one character.
std::optional<std::pair<int, int>> placesSwapped(std::string_view move) {
  constexpr std::string_view kSwap = "swap_";
  // A feint fails on the prefix, since "noswap_0_2" starts with "noswa". The length test asks for
  // 8 characters, so that both digits can be read; substr merely shortens its result when the name
  // is shorter than the prefix.
  if (move.substr(0, kSwap.size()) != kSwap || move.size() < kSwap.size() + 3) return std::nullopt;
  return std::pair<int, int>(move[kSwap.size()] - '0', move[kSwap.size() + 2] - '0');
}

}  // namespace quillop
