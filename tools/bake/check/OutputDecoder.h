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
  // a loop of at least 4 s, an effect to between 20 ms and 8 s.
  std::vector<std::string> problems(const std::filesystem::path& file, const std::string& kind) const;

private:
  std::vector<std::string> checkMp3(const std::filesystem::path& file, double minSeconds,
                                    double maxSeconds) const;
  bool audioOpen_ = false;
};

}  // namespace check
