/*
 * Opens system fonts through SDL_ttf and keeps each one open for the life of the shared library
 * object. Requests for a name or for the CJK fallback both end in open(), which caches by file,
 * face and pixel size. The handles stay owned by the library, so callers must not close them.
 */
#include "engine/render/FontLibrary.h"

#include <filesystem>

#include <SDL_ttf.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kSans[] = {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                                 "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"};
constexpr const char* kNarrowBold[] = {"/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
                                       "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"};
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The first file of the list that exists.
template <size_t N>
std::string firstExisting(const char* const (&files)[N]) {
  for (const char* f : files) {
    if (std::filesystem::exists(f)) return f;
  }
  // With no file present the first path is still returned, so the failed open logs a real name.
  return files[0];
}

// Face order inside NotoSansCJK-Regular.ttc: JP, KR, SC, TC, HK.
int cjkFaceIndex(CjkLanguage language) {
  // The enum's order differs from the file's, so the value cannot serve as the index:
  // SimplifiedChinese is 0 in the enum but face 2.
  switch (language) {
    case CjkLanguage::Japanese: return 0;
    case CjkLanguage::Korean: return 1;
    case CjkLanguage::SimplifiedChinese: return 2;
  }
  return 2;
}

}  // namespace

FontLibrary& FontLibrary::shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ready_) log("SDL_ttf: %s", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit shuts down the library they depend on. Failed opens left
  // null entries, which are skipped.
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
  if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::open(const std::string& file, int faceIndex, int pixelSize) {
  if (!ready_ || pixelSize <= 0) return nullptr;
  const auto key = std::make_tuple(file, faceIndex, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, faceIndex);
  if (!font) log("cannot open font \"%s\": %s", file.c_str(), TTF_GetError());
  // A null is cached too, so a font that will not open is tried and logged once per key.
  open_[key] = font;
  return font;
}

TTF_Font* FontLibrary::font(const std::string& name, int pixelSize) {
  const bool condensed = name == "AvenirNextCondensed-Heavy";
  return open(condensed ? firstExisting(kNarrowBold) : firstExisting(kSans), 0, pixelSize);
}

// The language is read on each call; handles opened for an earlier language stay valid under their
// own face index.
TTF_Font* FontLibrary::fallback(int pixelSize) { return open(kCjk, cjkFaceIndex(language_), pixelSize); }

TTF_Font* FontLibrary::fontForCharacter(TTF_Font* primary, char32_t cp, int pixelSize) {
  if (primary && TTF_GlyphIsProvided32(primary, cp)) return primary;
  // Also reached when `primary` is null, so the result is null if the fallback lacks the character
  // as well.
  TTF_Font* other = fallback(pixelSize);
  return other && TTF_GlyphIsProvided32(other, cp) ? other : primary;
}

}  // namespace engine
