// Animations and sprites from sprite sheets by the game's naming schemes.
// Each call adds the sheet to the frame cache, collects the frames it needs
// (from the first index up to the first missing one, or a given last index),
// and removes the sheet's frames again before it returns; what it returns
// keeps its own references to the frames. Actions are returned unstarted.
#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"

namespace quillop {

enum ImageType {
  ImageTypePng = 0,  // "%s_%d.png"
  ImageTypeSwf = 1,  // "%s.swf/%04d"
};

class KVAnimationTool {
 public:
  using ActionPtr = engine::RefPtr<engine::Action>;
  using SpritePtr = engine::RefPtr<engine::Sprite>;

  // Sheets with a ".pvr.ccz" texture.
  static SpritePtr spriteFromCcz(const std::string& name, ImageType type, int index);
  static ActionPtr createAnimFormCcz(const std::string& name, ImageType type, float delay, bool loop);
  static ActionPtr createAnimFormCcz(const std::string& name, ImageType type, float delay, bool loop, int first,
                                     int last);
  static ActionPtr createAnimFormCcz(const std::string& name, float delay);
  // Frames first..last (see above), `delay` seconds each, repeated or once.
  struct FrameRun {
    int first;
    int last;
    float delay;
    bool loop;
  };
  // One animation per run, all from one sheet read once: a sheet read again
  // for each animation stalls the frame it is built in.
  static std::vector<ActionPtr> createAnimsFormCcz(const std::string& name, ImageType type,
                                                   const std::vector<FrameRun>& runs);
  static ActionPtr createAnimFormPngCcz(const std::string& sheet, const std::string& prefix, int first, float delay);
  static SpritePtr spriteFromSwfCcz(const std::string& name, int index);

  // Sheets with a ".png" texture.
  static ActionPtr createAnimFormSwf(const std::string& name, float delay = 0.08f);
  static ActionPtr createRFAnimFormSwf(const std::string& name, float delay = 0.08f);
  static ActionPtr createAnimFormPng(const std::string& sheet, const std::string& prefix, int first, float delay);
  static ActionPtr createRFAnimFormPng(const std::string& sheet, const std::string& prefix, int first, float delay);
  static SpritePtr spriteFromPng(const std::string& sheet, const std::string& prefix, int index);

  // One plain image as a one-frame animation, shown `delay` seconds.
  static ActionPtr createAnimFromFileName(const std::string& file, float delay = 0.1f);

  // The frame name of index n in a scheme.
  static std::string frameName(const std::string& prefix, ImageType type, int n);
};

}  // namespace quillop
