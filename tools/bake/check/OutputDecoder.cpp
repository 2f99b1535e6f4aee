/*
 * Picks a check by file name and returns what it finds as lines of text, so one bad file does not
 * stop a run over many. Textures are simply loaded; frame lists and fonts are read and their
 * rectangles measured against the images they name. MP3s are decoded through SDL_mixer, which the
 * constructor opens and the destructor closes, then judged on length and silent edges. Exceptions
 * thrown by the loaders end up in the same list of problems.
 */
#include "tools/bake/check/OutputDecoder.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Image.h"
#include "tools/bake/FntFile.h"
#include "tools/bake/FrameListReader.h"
#include "tools/bake/TextureFile.h"
#include "tools/bake/check/PlistNodes.h"
#include "tools/bake/check/SilentEdges.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <map>

namespace fs = std::filesystem;

namespace check {

namespace {

// Without a texture there is nothing to measure against, so a bad name or an absent file returns
// at once. After that, faults are collected, and one call can report several frames.
std::vector<std::string> checkFramePlist(const fs::path& file) {
  auto list = bake::readFrameList(bake::readText(file), file.string());
  if (list.textureFile.empty() || !bake::isSafeAssetName(list.textureFile))
    return {file.string() + ": the frame list names no usable texture"};
  fs::path texturePath = file.parent_path() / list.textureFile;
  if (!fs::exists(texturePath)) return {file.string() + ": its texture " + list.textureFile + " does not exist"};
  bake::Image image = bake::loadTextureFile(texturePath);
  std::vector<std::string> problems;
  // The right and bottom edges may touch the image border: in a 64 pixel wide image, x 32 with
  // width 32 fits and x 33 does not. Empty rectangles are refused.
  const auto inside = [&image](const bake::PixelRect& r) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= image.width() &&
           r.y + r.height <= image.height();
  };
  // A frame built of pieces is tested twice per piece: the piece's rect must lie in the texture,
  // and its place p.x, p.y plus its size must stay in the frame. A 40 wide piece at x 60 just fits
  // a frame 100 wide.
  const auto piecesFit = [&inside](const bake::NamedRect& f) {
    return std::all_of(f.pieces.begin(), f.pieces.end(), [&](const bake::FramePiece& p) {
      return inside(p.rect) && p.x >= 0 && p.y >= 0 && p.x + p.rect.width <= f.rect.width &&
             p.y + p.rect.height <= f.rect.height;
    });
  };
  for (const auto& f : list.frames) {
    const bool fits = f.pieces.empty() ? inside(f.rect) : piecesFit(f);
    if (!fits) problems.push_back(file.string() + ": frame " + f.name + " lies outside " + list.textureFile);
  }
  if (list.frames.empty()) problems.push_back(file.string() + ": no frames");
  return problems;
}

std::vector<std::string> checkPlist(const fs::path& file) {
  pugi::xml_document doc;
  auto parsed = doc.load_file(file.c_str());
  if (!parsed) return {file.string() + ": not XML: " + parsed.description()};
  auto root = doc.child("plist").child("dict");
  if (!root) return {file.string() + ": not a property list with a dictionary"};
  // Only a dictionary with a "frames" key is treated as a sheet; other property lists pass once
  // they parse and have a root dictionary.
  if (valueFor(root, "frames")) return checkFramePlist(file);
  return {};
}

std::vector<std::string> checkFnt(const fs::path& file) {
  auto font = bake::parseFnt(bake::readText(file), file.string());
  std::vector<std::string> problems;
  std::map<int, bake::Image> pages;
  for (const auto& [id, name] : font.pages) {
    fs::path page = file.parent_path() / name;
    // A page that cannot be used is left out of `pages`, so the glyphs on it are reported below as
    // well.
    if (!bake::isSafeAssetName(name) || !fs::exists(page))
      problems.push_back(file.string() + ": page " + name + " does not exist");
    else
      pages[id] = bake::Image::loadPng(page.string());
  }
  for (const auto& g : font.glyphs) {
    auto page = pages.find(g.page);
    const auto& r = g.rect;
    // Unlike frames, glyphs may have zero width or height, as a blank character can. The test for
    // a missing page must come first, since page->second is not valid then.
    if (page == pages.end() || r.x < 0 || r.y < 0 || r.x + r.width > page->second.width() ||
        r.y + r.height > page->second.height())
      problems.push_back(file.string() + ": char " + std::to_string(unsigned(g.id)) + " lies outside its page");
  }
  if (pages.empty() || font.glyphs.empty()) problems.push_back(file.string() + ": no pages or no chars");
  return problems;
}

}  // namespace

// The driver name has to be set before SDL_Init, which is when SDL chooses its audio driver.
OutputDecoder::OutputDecoder() {
  // Decoding needs an open mixer but never a sound card.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  // A failure is remembered rather than thrown: checkMp3 reports it for each MP3, while the other
  // checks go on working without audio.
  audioOpen_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
}

// The mixer is closed before SDL itself. SDL_Quit shuts SDL down for the whole process, so nothing
// else may still be using it.
OutputDecoder::~OutputDecoder() {
  if (audioOpen_) Mix_CloseAudio();
  SDL_Quit();
}

std::vector<std::string> OutputDecoder::checkMp3(const fs::path& file, const Mp3Limits& limits) const {
  if (!audioOpen_) return {file.string() + ": SDL_mixer could not open an audio device to decode it"};
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return {file.string() + ": SDL_mixer cannot decode it: " + Mix_GetError()};
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // alen counts bytes, and a frame is one sample for each channel: 176400 bytes of 16-bit stereo
  // are 176400 / (2 * 2) = 44100 frames, one second at 44100 Hz.
  const size_t frames = chunk->alen / (channels * (SDL_AUDIO_BITSIZE(format) / 8));
  const double seconds = double(frames) / rate;
  // The mixer was opened for signed 16-bit samples.
  const SilentEdges edges = silentEdges(reinterpret_cast<const int16_t*>(chunk->abuf), frames, channels, rate);
  // The samples belong to the chunk, so it may be freed only after silentEdges has read them;
  // `edges` holds plain numbers.
  Mix_FreeChunk(chunk);

  std::vector<std::string> problems;
  char text[160];
  if (seconds < limits.minSeconds || seconds > limits.maxSeconds) {
    std::snprintf(text, sizeof text, ": decodes to %.3f s, outside %.2f..%.0f s", seconds, limits.minSeconds,
                  limits.maxSeconds);
    problems.push_back(file.string() + text);
  }
  if (edges.head > limits.silentHead) {
    std::snprintf(text, sizeof text, ": starts with %.0f ms of silence (at most %.0f ms)", edges.head * 1000,
                  limits.silentHead * 1000);
    problems.push_back(file.string() + text);
  }
  // Effects have a tail limit equal to their 8 s length limit, so one of allowed length cannot
  // fail here. In practice this test is for music.
  if (edges.tail > limits.silentTail) {
    std::snprintf(text, sizeof text, ": ends with %.0f ms of silence (at most %.0f ms), a hole at the loop point",
                  edges.tail * 1000, limits.silentTail * 1000);
    problems.push_back(file.string() + text);
  }
  return problems;
}

std::vector<std::string> OutputDecoder::problems(const fs::path& file, const std::string& kind) const {
  std::string name = file.filename().string();
  try {
    if (bake::isTextureFile(file)) {
      auto image = bake::loadTextureFile(file);
      if (image.empty()) return {file.string() + ": empty image"};
      return {};
    }
    // Only the exact kind "music" gets the loop limits; every other kind, the empty one included,
    // is measured as an effect.
    if (bake::endsWith(name, ".mp3"))
      return checkMp3(file, kind == "music" ? kMusicLimits : kEffectLimits);
    if (bake::endsWith(name, ".plist")) return checkPlist(file);
    if (bake::endsWith(name, ".fnt")) return checkFnt(file);
  } catch (const std::exception& e) {
    return {e.what()};
  }
  return {};
}

}  // namespace check
