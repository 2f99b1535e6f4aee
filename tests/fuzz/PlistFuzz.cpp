// Property-list reader: any bytes give a tree or an error, and every value of
// a tree can be read every way without crashing.
#include <cstddef>
#include <cstdint>

#include "FuzzSilence.h"
#include "engine/io/PropertyList.h"

namespace {
void readEverything(const engine::PlistValue& value) {
  (void)value.asInt();
  (void)value.asFloat();
  (void)value.asBool();
  (void)value.asString().size();
  (void)value["frames"];
  (void)value.at(0);
  for (const auto& [key, item] : value.asDict()) readEverything(item);
  for (const auto& item : value.asArray()) readEverything(item);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::fuzzing::silenceLog();
  const auto result = engine::parsePropertyList({reinterpret_cast<const char*>(data), size}, "fuzz.plist");
  if (result.ok()) readEverything(result.root);
  return 0;
}
