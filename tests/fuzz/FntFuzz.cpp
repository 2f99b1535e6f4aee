// Feeds arbitrary bytes to the .fnt reader: it must answer with a font or an
// error, never crash, hang or ask for unbounded memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto font = engine::BitmapFont::parse(text, error);
  if (font) {
    for (char32_t cp : {U'0', U'A', U'\u4E2D'}) {
      if (const auto* g = font->glyph(cp)) (void)font->pageTexture(g->page);
    }
  }
  return 0;
}
