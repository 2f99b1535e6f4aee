// One player of a party on the shared phone, and the limits a party keeps to.
#pragma once

#include <string>

namespace quillop {

inline constexpr int kPartyMinPlayers = 2;
inline constexpr int kPartyMaxPlayers = 8;
// One colour per seat, so every player of a full party has their own.
inline constexpr int kPartyColourCount = kPartyMaxPlayers;
inline constexpr int kPartyFaceCount = 8;

struct PartyPlayer {
  std::string name;
  int colour = 0;
  int face = 0;

  bool operator==(const PartyPlayer &) const = default;
};

}  // namespace quillop
