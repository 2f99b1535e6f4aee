// A result screen alone on the stage: recording audio, an empty saved store
// of its own, the first level current in stage play, and ways to find what
// the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StepDriver.h"
#include "engine/scene/TextNode.h"
#include "game/core/LevelManager.h"
#include "tests/game/FreshGameTest.h"

namespace quillop {

class ScreenTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    engine::FileUtils::shared().setWritablePath(folder.string() + "/");
    makeCurrent(0);
    levels().isArcade = 0;
  }
  void TearDown() override {
    FreshGameTest::TearDown();
    levels().isArcade = 0;
    makeCurrent(0);
    engine::FileUtils::shared().reset();
  }

  static LevelManager& levels() { return *LevelManager::sharedLevelManager(); }
  static void makeCurrent(int index) { levels().setCurrentLevel(index); }
  static int lastIndex() { return static_cast<int>(levels().levelCount()) - 1; }

  void show(engine::RefPtr<engine::Scene> scene) {
    engine::Director::shared().runWithScene(std::move(scene));
    driver.step();
  }
  static engine::Node* screen() {
    engine::Scene* running = engine::Director::shared().getRunningScene();
    return running && running->getChildrenCount() ? running->getChildren().front().get() : nullptr;
  }
  static std::string screenClass() { return screen() ? screen()->className() : ""; }

  // Every node under the running scene that is shown: it and all above it visible.
  static std::vector<engine::Node*> shownNodes() {
    std::vector<engine::Node*> out;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
      if (!node->isVisible()) return;
      out.push_back(node);
      for (const auto& child : node->getChildren()) walk(child.get());
    };
    if (engine::Scene* running = engine::Director::shared().getRunningScene()) walk(running);
    return out;
  }
  // Shown sprites of the file, in the order they were added.
  static std::vector<engine::Sprite*> shownSprites(const std::string& file) {
    std::vector<engine::Sprite*> out;
    for (engine::Node* node : shownNodes()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(node);
      if (sprite && sprite->getTexture() && sprite->getTexture()->getSourceName() == file) out.push_back(sprite);
    }
    return out;
  }
  // The shown button whose image is the file, or null.
  static engine::MenuItemSprite* shownButton(const std::string& file) {
    for (engine::Node* node : shownNodes()) {
      auto* item = dynamic_cast<engine::MenuItemSprite*>(node);
      auto* image = item ? dynamic_cast<engine::Sprite*>(item->getNormalImage()) : nullptr;
      if (image && image->getTexture() && image->getTexture()->getSourceName() == file) return item;
    }
    return nullptr;
  }
  static bool labelShown(const std::string& text) {
    for (engine::Node* node : shownNodes()) {
      auto* label = dynamic_cast<engine::TextNode*>(node);
      if (label && label->getString() == text) return true;
    }
    return false;
  }
  // Taps the middle of the shown button and lets a scene replacement happen.
  void press(const std::string& file) {
    engine::MenuItemSprite* item = shownButton(file);
    ASSERT_NE(item, nullptr) << file << " is not shown";
    driver.tap(item->getPosition());
    driver.step();
  }

  engine::StepDriver driver;
};

}  // namespace quillop
