/*
 * Reads a command's argument words as numbers or points, with refuse() turning a word that does
 * not fit into a ScriptError; amount() and point() build on number(), so its checks hold for them
 * too.
 */
#include "hosts/headless/runner/CommandArgs.h"

#include <charconv>
#include <cmath>

#include "hosts/headless/runner/ScriptErrors.h"

namespace headless {
namespace {
template <class T>
bool parseWhole(const std::string& word, T& value) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12px" gives 12 without an error and
  // is refused because stop is not end.
  return error == std::errc() && stop == end;
}
}  // namespace

void CommandArgs::refuse(size_t i, const char* expected) const {
  throw ScriptError(command_ + ": expected " + expected + ", got \"" + words_.at(i) + "\"");
}

double CommandArgs::number(size_t i) const {
  double value = 0;
  // from_chars takes "inf" and "nan" as well, so they are turned away here.
  if (!parseWhole(text(i), value) || !std::isfinite(value)) refuse(i, "a number");
  return value;
}

long long CommandArgs::integer(size_t i) const {
  long long value = 0;
  if (!parseWhole(text(i), value)) refuse(i, "a whole number");
  return value;
}

double CommandArgs::amount(size_t i) const {
  const double value = number(i);
  if (value < 0) refuse(i, "a number that is not negative");
  return value;
}

engine::Vec2 CommandArgs::point(size_t i) const {
  return {static_cast<float>(number(i)), static_cast<float>(number(i + 1))};
}

}  // namespace headless
