// Sprite frames by name, added a sheet at a time from its frame-list plist.
// The sheet's texture loads when the sheet is added, through the search paths
// in force at that moment. Removing a sheet forgets its names; frames and
// sprites taken earlier keep their own references and keep working.
#pragma once

#include <map>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& shared();

  // The texture is the one the sheet's metadata names, else the plist's base
  // name with ".png"; either sits beside the plist. False (and a log line)
  // when the sheet or its texture cannot be read.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  // Null when no frame has the name (a debug-log line: animations probe one
  // frame past their last on purpose).
  RefPtr<SpriteFrame> spriteFrameByName(const std::string& name) const;
  // Forgets the names added from that sheet (by the name it was added with).
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeAllSpriteFrames();

 private:
  bool addSheet(const std::string& plist, const std::string* textureFile);

  struct Entry {
    RefPtr<SpriteFrame> frame;
    std::string sheet;
  };
  std::map<std::string, Entry> frames_;
};

}  // namespace engine
