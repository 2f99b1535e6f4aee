// Reads XML property lists (Apple's format) into an immutable PlistValue
// tree. Malformed input never crashes: the result carries an error naming the
// source and the line, and an empty root.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/PlistValue.h"

namespace engine {

struct PlistResult {
  PlistValue root;
  // "" when the list was read; otherwise "<source>:<line>: <what was wrong>".
  std::string error;
  bool ok() const { return error.empty(); }
};

PlistResult parsePropertyList(std::string_view text, const std::string& sourceName);
// Resolves the name through FileUtils; a failure is also logged.
PlistResult loadPropertyList(const std::string& name);

}  // namespace engine
