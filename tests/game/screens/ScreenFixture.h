// A fresh saved store, recording audio and a director for one screen test,
// with helpers to find what a screen shows.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StepDriver.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "tests/game/FreshGameTest.h"

namespace quillop {

// The file of the sprite's texture, "" for anything else.
inline std::string imageOf(const engine::Node* node) {
  auto sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->getTexture() ? sprite->getTexture()->getSourceName() : "";
}

inline bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every menu item under `root` whose normal image is `file`, in tree order.
inline void itemsShowing(const engine::Node* root, const std::string& file,
                         std::vector<engine::MenuItemSprite*>& found) {
  if (auto item = dynamic_cast<const engine::MenuItemSprite*>(root)) {
    if (endsWith(imageOf(item->getNormalImage()), file)) found.push_back(const_cast<engine::MenuItemSprite*>(item));
  }
  for (const auto& child : root->getChildren()) itemsShowing(child.get(), file, found);
}

inline std::vector<int> itemTagsShowing(const engine::Node* root, const std::string& file) {
  std::vector<engine::MenuItemSprite*> found;
  itemsShowing(root, file, found);
  std::vector<int> tags;
  for (auto* item : found) tags.push_back(item->getTag());
  return tags;
}

// The item showing `file` with the tag, or null.
inline engine::MenuItemSprite* itemShowing(const engine::Node* root, const std::string& file, int tag) {
  std::vector<engine::MenuItemSprite*> found;
  itemsShowing(root, file, found);
  for (auto* item : found) {
    if (item->getTag() == tag) return item;
  }
  return nullptr;
}

// The television sprite of the set with the list index.
inline engine::Sprite* televisionOf(const engine::Node* root, int index) {
  engine::MenuItemSprite* item = itemShowing(root, "television.png", index);
  return item ? dynamic_cast<engine::Sprite*>(item->getNormalImage()) : nullptr;
}

class ScreenFixture : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    LevelManager::sharedLevelManager()->isArcade = 0;
    LevelManager::sharedLevelManager()->setCurrentLevel(0);
  }
  void TearDown() override {
    FreshGameTest::TearDown();
    LevelManager::sharedLevelManager()->isArcade = 0;
  }

  // Runs a new scene of the screen and returns its layer.
  template <class T>
  T* open() {
    engine::Director& director = engine::Director::shared();
    if (director.getRunningScene()) {
      director.replaceScene(T::scene());
      director.applyPendingScene();
    } else {
      director.runWithScene(T::scene());
    }
    return dynamic_cast<T*>(engine::Director::shared().getRunningScene()->getChildren().front().get());
  }
  static std::string screen() {
    engine::Scene* s = engine::Director::shared().getRunningScene();
    return s && s->getChildrenCount() ? s->getChildren().front()->className() : "";
  }
  static const std::string& levelName(int index) {
    return LevelManager::sharedLevelManager()->levels[static_cast<size_t>(index)].name;
  }
  int soundsStarted(const std::string& file) const {
    int n = 0;
    for (const auto& f : sound->started()) n += f == file;
    return n;
  }

  engine::StepDriver driver;

};

}  // namespace quillop
