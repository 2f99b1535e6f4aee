// Encodes mono samples to an MP3 with libmp3lame, with the LAME info frame that
// tells decoders the encoder delay and padding (so loops stay gapless).
#pragma once

#include <cstdint>
#include <vector>

namespace bake {

std::vector<uint8_t> encodeMp3(const std::vector<float>& samples, int kbps);

}  // namespace bake
