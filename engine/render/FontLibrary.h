// System fonts by the names the game asks for, mapped to Debian's font
// packages: "Arial" and "Helvetica" to Liberation Sans,
// "AvenirNextCondensed-Heavy" to Liberation Sans Narrow Bold, anything else
// to Liberation Sans. Characters a font lacks come from Noto Sans CJK in the
// face of the current language. Needs no video.
#pragma once

#include <map>
#include <string>
#include <tuple>

// SDL_ttf's font handle, declared as SDL_ttf does so that users of the
// library need not compile against SDL.
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class CjkLanguage { SimplifiedChinese, Korean, Japanese };

class FontLibrary {
 public:
  static FontLibrary& shared();

  // Which Noto Sans CJK face fills in for missing characters.
  void setCjkLanguage(CjkLanguage language) { language_ = language; }
  CjkLanguage getCjkLanguage() const { return language_; }

  // The font for a name at a pixel size; null (and a log line) when no file opens.
  TTF_Font* font(const std::string& name, int pixelSize);
  // The CJK face of the current language at a pixel size, or null.
  TTF_Font* fallback(int pixelSize);
  // `primary` when it has the character, else the fallback when that has it,
  // else `primary` (which shows its missing-glyph box).
  TTF_Font* fontForCharacter(TTF_Font* primary, char32_t codePoint, int pixelSize);

  ~FontLibrary();

 private:
  FontLibrary();
  TTF_Font* open(const std::string& file, int faceIndex, int pixelSize);

  CjkLanguage language_ = CjkLanguage::SimplifiedChinese;
  bool ready_ = false;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

}  // namespace engine
