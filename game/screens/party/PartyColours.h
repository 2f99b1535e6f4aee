// The players' colours, one per seat, from the game's palette, and the ink
// the party screens letter in, dark enough to read on any of them.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "game/party/PartyPlayer.h"

namespace quillop {

inline constexpr std::array<engine::Color3B, kPartyColourCount> kPartyColours{{
    {255, 107, 107},  // red
    {63, 167, 224},   // blue
    {76, 175, 80},    // green
    {245, 166, 35},   // orange-gold
    {165, 94, 234},   // purple
    {38, 198, 218},   // teal
    {255, 126, 182},  // pink
    {255, 159, 67},   // orange
}};

inline constexpr engine::Color3B kPartyInk{43, 43, 58};

}  // namespace quillop
