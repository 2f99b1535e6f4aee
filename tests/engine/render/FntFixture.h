// A small two-page bitmap font for tests: "A" and "B" on page 0, "C" on page
// 1, a kerning pair A-B, page images made in memory.
#pragma once

#include <string>

#include "engine/render/BitmapFont.h"

namespace engine::testing {

inline constexpr const char* kTwoPageFnt =
    "info face=\"Test Sans\" size=32 bold=0 italic=0 charset=\"\" unicode=1\n"
    "common lineHeight=40 base=32 scaleW=64 scaleH=64 pages=2 packed=0\n"
    "page id=0 file=\"test_0.png\"\n"
    "page id=1 file=\"test_1.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=20 height=30 xoffset=1 yoffset=4 xadvance=22 page=0 chnl=15\n"
    "char id=66 x=20 y=0 width=18 height=30 xoffset=2 yoffset=4 xadvance=20 page=0 chnl=15\n"
    "char id=67 x=0 y=32 width=16 height=20 xoffset=0 yoffset=14 xadvance=18 page=1 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-3\n";

inline RefPtr<BitmapFont> twoPageFont() {
  std::string error;
  auto font = BitmapFont::parse(kTwoPageFnt, error);
  for (int page = 0; page < 2; ++page) {
    font->setPageTexture(page, Texture::createWithPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255), true));
  }
  return font;
}

}  // namespace engine::testing
