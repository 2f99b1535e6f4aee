// Opens every kind of baked file the way the game will and says what is
// wrong with it: PNG, .pvr.ccz, MP3 (through SDL_mixer), sheet plists and .fnt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace check {

class OutputDecoder {
public:
  OutputDecoder();
  ~OutputDecoder();
  OutputDecoder(const OutputDecoder&) = delete;
  OutputDecoder& operator=(const OutputDecoder&) = delete;

  // Problems found in one file; empty when it decodes and its references hold.
  // `kind` is the file's catalogue kind when it has one: music must decode to
  // a loop of at least 4 s with no silence at either end longer than 20 ms
  // (the loop point would be heard), an effect to between 20 ms and 8 s that
  // is heard within 10 ms of being played.
  std::vector<std::string> problems(const std::filesystem::path& file, const std::string& kind) const;

private:
  struct Mp3Limits {
    double minSeconds, maxSeconds;
    double silentHead, silentTail;
  };
  static constexpr Mp3Limits kMusicLimits{4.0, 300.0, 0.020, 0.020};
  static constexpr Mp3Limits kEffectLimits{0.02, 8.0, 0.010, 8.0};

  std::vector<std::string> checkMp3(const std::filesystem::path& file, const Mp3Limits& limits) const;
  bool audioOpen_ = false;
};

}  // namespace check
