/*
 * Keeps a map from frame name to frame and the sheet it came from. Both public ways of adding a
 * sheet end in addSheet, which reads the plist, then loads the texture, and only then enters
 * frames, so a sheet that fails leaves the map as it was. The frames of one sheet share one
 * texture reference.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SpriteSheet.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {
std::string folderOf(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// A name without a dot comes back whole, since rfind then gives npos.
std::string withoutExtension(const std::string& fileName) { return fileName.substr(0, fileName.rfind('.')); }
}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
  static SpriteFrameCache cache;
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSheet(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  return addSheet(plist, &textureFile);
}

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string* textureFile) {
  const PlistResult list = loadPropertyList(plist);
  if (!list.ok()) return false;
  const SpriteSheet sheet = readSpriteSheet(list.root, plist);
  if (!sheet.ok()) {
    log("sprite sheet %s", sheet.error.c_str());
    return false;
  }
  const std::string folder = folderOf(plist);
  // A texture file passed in is used as it stands, without the plist's folder. Otherwise
  // "ui/menu.plist" naming no texture gives "ui/menu.png"; the folder is cut off first so that a
  // dot in it is not taken for the extension.
  const std::string textureName =
      textureFile ? *textureFile
                  : folder + (sheet.textureFileName.empty() ? withoutExtension(plist.substr(folder.size())) + ".png"
                                                            : sheet.textureFileName);
  const RefPtr<Texture> texture = TextureCache::shared().addImage(textureName);
  if (!texture) {
    log("sprite sheet %s: its texture \"%s\" could not be loaded", plist.c_str(), textureName.c_str());
    return false;
  }
  for (const SheetFrame& f : sheet.frames) {
    auto frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize);
    frame->setName(f.name);
    frame->setPieces(f.pieces);
    // A name already present is replaced along with its sheet, so removing the earlier sheet no
    // longer takes it out.
    frames_.insert_or_assign(f.name, Entry{frame, plist});
  }
  return true;
}

RefPtr<SpriteFrame> SpriteFrameCache::spriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  if (it == frames_.end()) {
    debugLog("sprite frame \"%s\" not found", name.c_str());
    return nullptr;
  }
  return it->second.frame;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  std::erase_if(frames_, [&plist](const auto& entry) { return entry.second.sheet == plist; });
}

void SpriteFrameCache::removeAllSpriteFrames() { frames_.clear(); }

}  // namespace engine
