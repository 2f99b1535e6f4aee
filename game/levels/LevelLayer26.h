// Level 26, the police sketch: a criminal with a face of random parts walks
// in and stands still; then a wanted poster drops with one part missing and
// three candidates for it stand on a board on the right. The right one jails
// the criminal and brings the next; a wrong one lets the criminal go and
// ends the game. The result is the criminals identified in a row.
#pragma once

#include <array>
#include <string>

#include "engine/action/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/AnswerBot.h"
#include "game/framework/LevelLayer.h"

namespace quillop {

class PlayField;

class LevelLayer26 : public LevelLayer {
 public:
  enum Part { PartHead = 0, PartEye = 1, PartMouth = 2, PartNose = 3 };

  static engine::RefPtr<engine::Scene> scene();
  // The numbers of the two wrong candidates for a part numbered `right`.
  static std::array<int, 2> wrongCandidates(int right);
  // The slot of each of the right, the first and the second wrong candidate.
  static std::array<int, 3> slotsFor(int answerSlot);

  LevelLayer26();
  ~LevelLayer26() override;

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;

  void composeHead();
  void criminalComing();
  void showQuestion();
  void canAnswer();
  void criminalGoing();
  void longziSound();
  void rightSound();
  void gameOver();

  int missing() const { return missingPart; }
  int rightSlot() const { return answerSlot; }
  int partNumber(int part) const { return parts[static_cast<size_t>(part)]; }
  int caught() const { return score; }
  // The candidates on the board, by slot.
  const engine::Node* candidate(int slot) const;
  const engine::Sprite* cageSprite() const { return cage; }
  const engine::Sprite* posterSprite() const { return poster; }

 private:
  float waitingY(float above) const;
  void resetBot() override;
  void botStep(float dt) override;

  PlayField* playField = nullptr;
  engine::Sprite* criminalBody = nullptr;
  engine::Sprite* criminalHead = nullptr;
  engine::Sprite* choicePanel = nullptr;
  engine::Sprite* cage = nullptr;
  engine::Sprite* poster = nullptr;
  engine::RefPtr<engine::Action> walkAnimation;
  engine::RefPtr<engine::Action> headBob;
  engine::RefPtr<engine::Action> rightAnimation;
  engine::RefPtr<engine::Action> wrongAnimation;
  // headIndex, eyeIndex, mouthIndex, noseIndex.
  std::array<int, 4> parts{};
  int missingPart = PartHead;
  int answerSlot = 0;
  // Each candidate's frame, by slot, so that the choice can be drawn on the poster.
  std::array<std::string, 3> candidateFrames;

  // The bot remembers the face; a slip picks the candidate below the right one.
  AnswerBot bot{{.thinkAtLeast = 0.8f, .thinkAtMost = 1.4f, .slipPercent = 6}};
};

}  // namespace quillop
