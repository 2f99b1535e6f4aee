// The game's compressed texture container (docs/formats.md): a big-endian
// "CCZ!" header around zlib-compressed PVR v3 data, RGBA8888 premultiplied.
#pragma once

#include "tools/bake/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

std::vector<uint8_t> encodePvrCcz(const Image& image);

// Reads a container back; throws BakeError (naming `where`) on any header,
// length or format that the game's reader would reject.
Image decodePvrCcz(const std::vector<uint8_t>& bytes, const std::string& where);

}  // namespace bake
