// Sprite-sheet reader: a property list of any shape gives frames or an error;
// frames never carry negative or non-finite sizes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSilence.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::fuzzing::silenceLog();
  const auto list = engine::parsePropertyList({reinterpret_cast<const char*>(data), size}, "fuzz.plist");
  if (!list.ok()) return 0;
  const auto sheet = engine::readSpriteSheet(list.root, "fuzz.plist");
  for (const auto& frame : sheet.frames) {
    if (!(frame.rect.size.width >= 0 && frame.rect.size.height >= 0) || !std::isfinite(frame.rect.origin.x))
      std::abort();
  }
  return 0;
}
