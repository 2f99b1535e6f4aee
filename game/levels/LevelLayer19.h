// Level 19, keep the monster bouncing: a monster drops from the top under
// Box2D gravity and bounces off a figure the player slides along the bottom;
// every 2 s the sideways pull changes at random and the downward pull grows.
// The score is the seconds until the monster falls past the figure.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/BotTouch.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PhysicsWorld.h"
#include "game/framework/PlayField.h"
#include "game/framework/SlideHint.h"
#include "game/levels/BounceBot.h"

namespace quillop {

class LevelLayer19 : public LevelLayer {
 public:
  static constexpr float kPointsPerMetre = 32;
  static constexpr int kUnitsPerTick = 31;

  static engine::RefPtr<engine::Scene> scene();

  LevelLayer19();
  ~LevelLayer19() override;

  void onEnter() override;
  void startGame() override;
  void refreshScoreLabel() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshTimeLabel() override;
  bool touchBegan(engine::Touch* touch) override;
  void touchMoved(engine::Touch* touch) override;

  void initPhysics();
  void update(float dt) override;
  void monsterMove();
  void changeGravity();
  void playerSmile();
  void playerNormal();
  void gameOver();

  int units() const { return score; }
  float pullDown() const { return gravityY; }
  PhysicsWorld& physics() { return *world; }
  b2Body* monsterPhysics() const { return monsterBody; }
  b2Body* playerPhysics() const { return playerBody; }
  const engine::Sprite* monsterSprite() const { return monster; }
  const engine::Sprite* figure() const { return player; }
  const engine::Sprite* hintHand() const { return hint.hintHand; }
  std::string secondsText() const { return scoreLabel->getString(); }
  std::string hundredthsText() const { return subLabel->getString(); }

 private:
  // The monster's start, at the top of the screen.
  b2Vec2 monsterHome() const;
  void resetBot() override;
  void botStep(float dt) override;
  void moveFigure(engine::Vec2 touch);
  void monsterDown();

  PlayField* playField = nullptr;
  engine::Sprite* monster = nullptr;
  engine::RefPtr<engine::Texture> monsterTripTexture;
  engine::Sprite* player = nullptr;
  engine::RefPtr<engine::Texture> playerTextureA;
  engine::RefPtr<engine::Texture> playerTextureB;
  engine::RefPtr<engine::Texture> playerTextureC;
  // leftArrow, rightArrow, hintHand.
  SlideHint hint;
  // Notes a touch of the monster and the figure, also one that Box2D finds
  // and bounces off within a single step.
  struct FigureTouch : b2ContactListener {
    const b2Body* figure = nullptr;
    bool touched = false;
    void BeginContact(b2Contact* contact) override;
  };
  // Declared before the world, which holds on to it until it goes.
  FigureTouch figureTouch;

  std::unique_ptr<PhysicsWorld> world;
  b2Body* monsterBody = nullptr;
  b2Body* playerBody = nullptr;
  float gravityY = -60;

  BounceBot bot;
  BotFinger botFinger{1000};
};

}  // namespace quillop
