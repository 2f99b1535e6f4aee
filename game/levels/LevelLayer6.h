// Level 6, stack the sushi: a piece of sushi slides to and fro above the
// stack, ever faster; a tap drops it onto the stack through a Box2D world.
// The game goes on until the stack leans too far, a piece rests too far from
// the middle, or no piece is dropped for 15 s; the score is the pieces the
// player dropped.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/action/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PhysicsWorld.h"
#include "game/framework/PlayField.h"
#include "game/levels/SushiBot.h"

namespace quillop {

class LevelLayer6 : public LevelLayer {
 public:
  static constexpr float kPointsPerMetre = 32;
  // Piece n carries tag kPieceTag + n; every tag above it is a piece.
  static constexpr int kPieceTag = 100;
  static constexpr float kDropClockSeconds = 15;

  static engine::RefPtr<engine::Scene> scene();

  LevelLayer6();
  ~LevelLayer6() override;

  void startGame() override;
  void initPhysics();
  void sushiFly();
  void sushiDrop();
  void bottomButtonClicked(engine::Sprite* sender) override;
  void timeOut(engine::Sprite* piece);
  void playDropSound();
  virtual void playOn();
  virtual void playWorng();
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;
  void update(float dt) override;
  void gameOver();

  // Piece n (1 = the first, placed by the game), or null.
  engine::Sprite* piece(int n) const;
  int pieces() const { return pieceCount; }
  int dropped() const { return score; }
  std::string scoreBoardText() const { return scoreLabel->getString(); }
  bool sliding() const { return pieceSliding; }
  bool alive() const { return stillAlive; }
  float sweepSeconds() const { return slideTime; }
  float dropClock() const { return timeValue; }
  const b2Body* ground() const { return groundBody; }
  const b2Body* lastBody() const { return pieceBody; }
  PhysicsWorld& physics() { return *world; }
  const engine::Sprite* sky(size_t index) const { return skySprites[index]; }

 private:
  void resetBot() override;
  void botStep(float dt) override;
  void placeBackground();
  void scrollDown();
  void followBackground();
  void freezeBuriedPieces();
  void loseOnce();

  bool pieceSliding = false;
  bool stillAlive = true;
  int pieceCount = 0;
  float slideTime = 2.0f;
  PlayField* playField = nullptr;
  std::array<engine::Sprite*, 3> skySprites{};
  std::array<engine::RefPtr<engine::Action>, 4> scrollActions;
  std::unique_ptr<PhysicsWorld> world;
  b2Body* pieceBody = nullptr;
  b2Body* groundBody = nullptr;

  SushiBot bot;
};

}  // namespace quillop
