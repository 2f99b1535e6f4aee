// Every key the game saves, in one place. Values are text written with "%d"
// (or "%f" for the scroll offset); flags are "1"; an absent key reads "".
// All go through Common's Base64 helpers except the plain integer
// "soundSwitch".
#pragma once

#include <string>

namespace quillop::keys {

inline constexpr const char* kFirstLaunch = "first_launch";
inline constexpr const char* kCoinCount = "coin_count";
inline constexpr const char* kKeyCount = "key_count";
inline constexpr const char* kMenuLaunch = "menu_launch";
inline constexpr const char* kStoreLaunch = "store_launch";
inline constexpr const char* kFiveStar = "five_star";
inline constexpr const char* kScrollOffset = "scroll_offset";
inline constexpr const char* kArcadeFailed = "arcade_failed";
inline constexpr const char* kArcadeReached = "arcade_reached";
inline constexpr const char* kArcadeBest = "arcade_best";
// A party's own keys: the last party's players and the party under way.
inline constexpr const char* kPartyPlayers = "party_players";
inline constexpr const char* kPartyProgress = "party_progress";
// The plain integer setting: 1 sound on, 0 off.
inline constexpr const char* kSoundSwitch = "soundSwitch";

// Per level, by the level's catalogue name ("1" .. "26").
inline std::string levelScore(const std::string& name) { return "level_" + name + "_score"; }
inline std::string levelRank(const std::string& name) { return "level_" + name + "_rank"; }
inline std::string levelState(const std::string& name) { return "level_" + name + "_state"; }
inline std::string levelLaunch(const std::string& name) { return "level_" + name + "_launch"; }
inline std::string arcadeScore(const std::string& name) { return "arcade_" + name + "_score"; }
inline std::string arcadeRank(const std::string& name) { return "arcade_" + name + "_rank"; }

}  // namespace quillop::keys
