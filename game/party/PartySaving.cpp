/*
 * Writes a party as lines of a keyword and its values, and reads such text back strictly. Party
 * text has a header and a footer around the lines, while a bare player list has neither; readState
 * parses both and leaves its callers to check what may be present. Text that parses still has to
 * pass Party::fromState before it is used. The functions at the end tie these conversions to two
 * stored keys.
 */
#include "game/party/PartySaving.h"

#include <sstream>

#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "game/core/Base64.h"
#include "game/core/Common.h"
#include "game/core/SavedKeys.h"

namespace quillop {

namespace {

// The first line must equal this exactly, so changing it makes parties stored earlier read as
// nothing.
constexpr const char *kHeader = "party 1";
// The last line of a whole party: a prefix of one reads as a shorter party.
constexpr const char *kFooter = "end";

// Names are typed by the players, so they travel in Base64: no space or line
// break of theirs can split a record.
std::string playerLine(const PartyPlayer &player) {
  return engine::format("player %s %d %d\n", saveData(player.name).c_str(), player.colour, player.face);
}

// Takes one word and accepts it if printing the value gives the same word: "7" passes, while "07",
// "+7" and "7.5" would print as "7" and fail.
bool readInt(std::istringstream &words, int &value) {
  std::string word;
  if (!(words >> word)) return false;
  size_t consumed = 0;
  value = static_cast<int>(engine::parseLeadingDouble(word, &consumed));
  return consumed == word.size() && engine::format("%d", value) == word;
}

bool readPlayer(std::istringstream &words, PartyPlayer &player) {
  std::string name;
  if (!(words >> name)) return false;
  player.name = parseData(name);
  return readInt(words, player.colour) && readInt(words, player.face);
}

bool readTurn(std::istringstream &words, PartyTurnResult &turn) {
  std::string score;
  int instant = 0;
  if (!(words >> score) || !readInt(words, instant) || (instant != 0 && instant != 1)) return false;
  size_t consumed = 0;
  turn.score = engine::parseLeadingDouble(score, &consumed);
  turn.instantLoss = instant == 1;
  return consumed == score.size();
}

bool readPlaces(std::istringstream &words, std::vector<int> &places) {
  // Skipping blanks first lets the end of the line show before a number is asked for, so trailing
  // spaces pass and a line without places gives an empty list.
  while (!(words >> std::ws).eof()) {
    if (!readInt(words, places.emplace_back())) return false;
  }
  return true;
}

// Fills `state` from the lines after the header; false on any unknown or
// malformed line. `ended` tells whether the footer closed them.
bool readState(std::istream &lines, PartyState &state, bool &ended) {
  std::string line;
  ended = false;
  while (std::getline(lines, line)) {
    // Nothing may follow the footer, not even a blank line.
    if (ended) return false;
    if (line == kFooter) {
      ended = true;
      continue;
    }
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    bool read = false;
    if (kind == "player") {
      read = readPlayer(words, state.players.emplace_back());
    } else if (kind == "seed") {
      // Read wider than the 32-bit field, so a negative or too large number is refused here
      // instead of wrapping in the cast below.
      long long seed = -1;
      read = static_cast<bool>(words >> seed) && seed >= 0 && seed <= 0xFFFFFFFFLL;
      state.seed = static_cast<std::uint32_t>(seed);
    } else if (kind == "level") {
      read = static_cast<bool>(words >> state.levels.emplace_back());
    } else if (kind == "turn") {
      read = readTurn(words, state.turns.emplace_back());
    } else if (kind == "places") {
      read = readPlaces(words, state.places.emplace_back());
    }
    std::string extra;
    if (!read || words >> extra) return false;
  }
  return true;
}

}  // namespace

// Order within one keyword carries meaning, as the reader appends in line order; a level name must
// be a single word to be read back.
std::string partyText(const PartyState &state) {
  std::string text = std::string(kHeader) + "\n" + engine::format("seed %u\n", state.seed);
  text += partyPlayersText(state.players);
  for (const auto &level : state.levels) text += "level " + level + "\n";
  // 17 significant digits bring a double back to exactly the same value.
  for (const auto &turn : state.turns) text += engine::format("turn %.17g %d\n", turn.score, turn.instantLoss ? 1 : 0);
  for (const auto &places : state.places) {
    text += "places";
    for (int place : places) text += engine::format(" %d", place);
    text += "\n";
  }
  return text + kFooter + "\n";
}

std::optional<Party> partyFromText(const std::string &text) {
  std::istringstream lines(text);
  std::string header;
  PartyState state;
  bool ended = false;
  if (!std::getline(lines, header) || header != kHeader || !readState(lines, state, ended) || !ended) {
    return std::nullopt;
  }
  return Party::fromState(std::move(state));
}

std::string partyPlayersText(const std::vector<PartyPlayer> &players) {
  std::string text;
  for (const auto &player : players) text += playerLine(player);
  return text;
}

std::vector<PartyPlayer> partyPlayersFromText(const std::string &text) {
  std::istringstream lines(text);
  PartyState state;
  bool ended = false;
  // `ended` must stay false here: the footer belongs to a whole party, not to a player list.
  if (!readState(lines, state, ended) || ended || !state.levels.empty() || !state.turns.empty() ||
      !state.places.empty())
    return {};
  // A party of them must be possible for the list to be offered again.
  state.levels.push_back("1");
  if (!Party::fromState(state)) return {};
  return state.players;
}

void saveParty(const Party &party) { Common::saveDataByKeyValue(keys::kPartyProgress, partyText(party.state())); }

std::optional<Party> savedParty() { return partyFromText(Common::getDataByKey(keys::kPartyProgress)); }

void forgetSavedParty() { Common::saveDataByKeyValue(keys::kPartyProgress, ""); }

void saveLastPartyPlayers(const std::vector<PartyPlayer> &players) {
  Common::saveDataByKeyValue(keys::kPartyPlayers, partyPlayersText(players));
}

std::vector<PartyPlayer> lastPartyPlayers() { return partyPlayersFromText(Common::getDataByKey(keys::kPartyPlayers)); }

}  // namespace quillop
