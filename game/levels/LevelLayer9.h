// Level 9, bears on the road: the player's bear runs up a road towards the
// horizon while other bears come up from behind in one of three lanes, ever
// more often, and overtake it. Two buttons move it a lane left or right; the
// round ends when a bear reaches it in its lane. The result is the number of
// bears that went past.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/levels/RoadBot.h"

namespace quillop {

class LevelLayer9 : public LevelLayer {
 public:
  static constexpr float kFirstSpawnInterval = 5.0f;
  // A bear this close (whole points) to the player's bear at its depth catches it.
  static constexpr int kCatchDistance = 49;

  static engine::RefPtr<engine::Scene> scene();

  LevelLayer9();
  ~LevelLayer9() override;

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshTimeLabel() override;
  void refreshScoreLabel() override;

  void prepare();
  void treeCome();
  void bearCome();
  void bearCome1();
  void bearAppear();
  void bearAway(engine::Sprite* bear);
  void bearDisapper(engine::Node* node);
  void treeDisapper(engine::Node* node);

  float interval() const { return spawnInterval; }
  int passed() const { return score; }
  const engine::Sprite* player() const { return playerBear; }
  const engine::Sprite* houseSprite() const { return house; }
  // The bears on the road, oldest first.
  const std::vector<engine::RefPtr<engine::Sprite>>& bearsOnTheRoad() const { return bears; }

 private:
  void resetBot() override;
  void botStep(float dt) override;

  engine::Sprite* playerBear = nullptr;
  engine::Sprite* house = nullptr;
  engine::Sprite* leftTree = nullptr;
  engine::Sprite* rightTree = nullptr;
  engine::RefPtr<engine::Texture> treeTexture;
  float spawnInterval = kFirstSpawnInterval;
  std::vector<engine::RefPtr<engine::Sprite>> bears;
  // Bears that have not reached the player's depth yet.
  std::vector<engine::Sprite*> coming;
  bool caught = false;

  RoadBot bot{9, {}};
};

}  // namespace quillop
