/*
 * Cuts sprites and animations out of sprite sheets. The public sheet methods are thin: they settle
 * the texture suffix, naming scheme, index range and looping, then hand over to sheetSprite,
 * sheetAnimation or sheetAnimations. Those load the sheet through a LoadedSheet, look frames up by
 * name while it lives, and leave it to its destructor to take the frames out of the cache.
 * createAnimFromFileName goes another way: it makes its single frame from a texture of the texture
 * cache.
 */
#include "game/core/KVAnimationTool.h"

#include <climits>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/Repeat.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace quillop {
namespace {

using engine::RefPtr;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

const char* const kCcz = ".pvr.ccz";
const char* const kPng = ".png";

// The sheet's frames are in the cache only while this lives.
class LoadedSheet {
 public:
  // The plist path is kept because the destructor names the sheet by it when removing the frames.
  LoadedSheet(const std::string& sheet, const char* textureSuffix) : plist_(sheet + ".plist") {
    SpriteFrameCache::shared().addSpriteFramesWithFile(plist_, sheet + textureSuffix);
  }
  ~LoadedSheet() { SpriteFrameCache::shared().removeSpriteFramesFromFile(plist_); }
  // A copy would remove the sheet's frames when it died, while the other object still needed them.
  LoadedSheet(const LoadedSheet&) = delete;
  LoadedSheet& operator=(const LoadedSheet&) = delete;

  RefPtr<SpriteFrame> frame(const std::string& name) const {
    engine::debugLog("frame %s", name.c_str());
    return SpriteFrameCache::shared().spriteFrameByName(name);
  }

  // Frames first..last in the scheme, stopping at the first missing one.
  std::vector<RefPtr<SpriteFrame>> frames(const std::string& prefix, ImageType type, int first, int last) const {
    std::vector<RefPtr<SpriteFrame>> out;
    // When last is INT_MAX, the missing frame is what ends the loop: with frames 0, 1, 2 and 4 on
    // the sheet, a start at 0 collects three frames and never reaches 4. If the first one is
    // missing, the result is empty.
    for (int n = first; n <= last; ++n) {
      RefPtr<SpriteFrame> f = frame(KVAnimationTool::frameName(prefix, type, n));
      if (!f) break;
      out.push_back(f);
    }
    return out;
  }

 private:
  std::string plist_;
};

KVAnimationTool::ActionPtr animation(std::vector<RefPtr<SpriteFrame>> frames, float delay, bool loop) {
  KVAnimationTool::ActionPtr once = engine::Animate::create(engine::Animation::create(std::move(frames), delay));
  if (!loop) return once;
  return engine::RepeatForever::create(once);
}

std::vector<KVAnimationTool::ActionPtr> sheetAnimations(const std::string& sheet, const char* suffix,
                                                        const std::string& prefix, ImageType type,
                                                        const std::vector<KVAnimationTool::FrameRun>& runs) {
  // One load serves all the runs. It has to stay in scope through the loop, since each frame is
  // fetched from the cache by name.
  LoadedSheet loaded(sheet, suffix);
  std::vector<KVAnimationTool::ActionPtr> out;
  // Adds one action per run in the order of the runs, even for a run that found no frames, so
  // callers can match results to runs by index.
  for (const auto& run : runs) out.push_back(animation(loaded.frames(prefix, type, run.first, run.last), run.delay, run.loop));
  return out;
}

// The defaults mean from index 0 up to the first missing frame.
KVAnimationTool::ActionPtr sheetAnimation(const std::string& sheet, const char* suffix, const std::string& prefix,
                                          ImageType type, float delay, bool loop, int first = 0,
                                          int last = INT_MAX) {
  // One run in gives one action out, so front() has an element to return.
  return sheetAnimations(sheet, suffix, prefix, type, {{first, last, delay, loop}}).front();
}

KVAnimationTool::SpritePtr sheetSprite(const std::string& sheet, const char* suffix, const std::string& prefix,
                                       ImageType type, int index) {
  LoadedSheet loaded(sheet, suffix);
  RefPtr<SpriteFrame> f = loaded.frame(KVAnimationTool::frameName(prefix, type, index));
  // An index that is not on the sheet gives a sprite made without a frame instead of a null
  // pointer.
  return f ? engine::Sprite::createWithSpriteFrame(f) : engine::Sprite::create();
}

}  // namespace

// For prefix "cat" and n = 7 this gives "cat.swf/0007" or "cat_7.png". The zeros only pad to four
// digits, so 12345 keeps all five.
std::string KVAnimationTool::frameName(const std::string& prefix, ImageType type, int n) {
  return type == ImageTypeSwf ? engine::format("%s.swf/%04d", prefix.c_str(), n)
                              : engine::format("%s_%d.png", prefix.c_str(), n);
}

KVAnimationTool::SpritePtr KVAnimationTool::spriteFromCcz(const std::string& name, ImageType type, int index) {
  return sheetSprite(name, kCcz, name, type, index);
}

KVAnimationTool::ActionPtr KVAnimationTool::createAnimFormCcz(const std::string& name, ImageType type, float delay,
                                                              bool loop) {
  return sheetAnimation(name, kCcz, name, type, delay, loop);
}

// Both ends are included, so 3 to 5 asks for three frames; a gap before last still ends the
// animation early.
KVAnimationTool::ActionPtr KVAnimationTool::createAnimFormCcz(const std::string& name, ImageType type, float delay,
                                                              bool loop, int first, int last) {
  return sheetAnimation(name, kCcz, name, type, delay, loop, first, last);
}

// The short form fixes the swf naming, a start at index 0 and a single pass.
KVAnimationTool::ActionPtr KVAnimationTool::createAnimFormCcz(const std::string& name, float delay) {
  return sheetAnimation(name, kCcz, name, ImageTypeSwf, delay, false);
}

std::vector<KVAnimationTool::ActionPtr> KVAnimationTool::createAnimsFormCcz(const std::string& name, ImageType type,
                                                                           const std::vector<FrameRun>& runs) {
  return sheetAnimations(name, kCcz, name, type, runs);
}

// The prefix is separate from the sheet name, so one sheet can hold several numbered series.
KVAnimationTool::ActionPtr KVAnimationTool::createAnimFormPngCcz(const std::string& sheet, const std::string& prefix,
                                                                 int first, float delay) {
  return sheetAnimation(sheet, kCcz, prefix, ImageTypePng, delay, false, first);
}

KVAnimationTool::SpritePtr KVAnimationTool::spriteFromSwfCcz(const std::string& name, int index) {
  return sheetSprite(name, kCcz, name, ImageTypeSwf, index);
}

// Same frames and single pass as createAnimFormCcz(name, delay), but with the ".png" texture.
KVAnimationTool::ActionPtr KVAnimationTool::createAnimFormSwf(const std::string& name, float delay) {
  return sheetAnimation(name, kPng, name, ImageTypeSwf, delay, false);
}

// Differs from createAnimFormSwf only in that the action repeats forever.
KVAnimationTool::ActionPtr KVAnimationTool::createRFAnimFormSwf(const std::string& name, float delay) {
  return sheetAnimation(name, kPng, name, ImageTypeSwf, delay, true);
}

KVAnimationTool::ActionPtr KVAnimationTool::createAnimFormPng(const std::string& sheet, const std::string& prefix,
                                                              int first, float delay) {
  return sheetAnimation(sheet, kPng, prefix, ImageTypePng, delay, false, first);
}

KVAnimationTool::ActionPtr KVAnimationTool::createRFAnimFormPng(const std::string& sheet, const std::string& prefix,
                                                                int first, float delay) {
  return sheetAnimation(sheet, kPng, prefix, ImageTypePng, delay, true, first);
}

KVAnimationTool::SpritePtr KVAnimationTool::spriteFromPng(const std::string& sheet, const std::string& prefix,
                                                          int index) {
  return sheetSprite(sheet, kPng, prefix, ImageTypePng, index);
}

KVAnimationTool::ActionPtr KVAnimationTool::createAnimFromFileName(const std::string& file, float delay) {
  RefPtr<engine::Texture> texture = engine::TextureCache::shared().addImage(file);
  std::vector<RefPtr<SpriteFrame>> frames;
  // The rectangle covers the whole texture. Without a texture the frame list stays empty, and the
  // animation is built from that empty list.
  if (texture) frames.push_back(SpriteFrame::create(texture, engine::Rect(engine::Vec2(), texture->getContentSize())));
  return animation(std::move(frames), delay, false);
}

}  // namespace quillop
