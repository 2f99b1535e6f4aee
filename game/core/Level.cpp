/*
 * Copies a level's fields out of its dictionary and derives the score direction and the target
 * text from its last two thresholds.
 */
#include "game/core/Level.h"

#include "engine/base/Format.h"

namespace quillop {
namespace {
std::vector<std::string> texts(const engine::PlistValue& array) {
  std::vector<std::string> out;
  for (const auto& item : array.asArray()) out.push_back(item.asString());
  return out;
}
}  // namespace

Level Level::levelWithDictionary(const engine::PlistValue& d) {
  Level level;
  level.name = d["name"].asString();
  level.scoreUnit = d["score_unit"].asString();
  level.worldScore = d["world_score"].asString();
  level.mistake = d["mistake"].asString();
  level.timeout = d["timeout"].asString();
  level.detail = d["detail"].asString();
  level.buttonCount = d["button_count"].asInt();
  level.brief = texts(d["brief"]);
  level.scores = texts(d["score"]);
  const engine::PlistValue& list = d["score"];
  const size_t n = list.size();
  const float last = n >= 1 ? list.at(n - 1).asFloat() : 0;
  // With one threshold this stays 0, so a positive threshold counts as growing; with none, both
  // are 0 and higher is better.
  const float second = n >= 2 ? list.at(n - 2).asFloat() : 0;
  const std::string weakest = n >= 1 ? list.at(n - 1).asString() : "";
  // Thresholds that grow towards the end mean a lower score is better.
  level.scoreOrder = !(last > second);
  // Thresholds ending in 8, 6 give ">=6", those ending in 8, 10 give "<=10"; two equal ones count
  // as higher is better.
  level.targetText = engine::format(level.scoreOrder ? ">=%s" : "<=%s", weakest.c_str());
  return level;
}

}  // namespace quillop
