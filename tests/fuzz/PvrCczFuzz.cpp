// .pvr.ccz reader: any bytes give an image or an error; an image's pixels
// always match its size and, written again, read back identical.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSilence.h"
#include "engine/io/PvrCcz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::fuzzing::silenceLog();
  const auto image = engine::decodePvrCcz({data, size}, "fuzz.pvr.ccz");
  if (!image.ok()) return 0;
  if (image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) std::abort();
  const auto again = engine::decodePvrCcz(engine::encodePvrCcz(image.width, image.height, image.rgba), "again");
  if (!again.ok() || again.rgba != image.rgba) std::abort();
  return 0;
}
