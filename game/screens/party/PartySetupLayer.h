// Setting up a party: two to eight players, each with a name (typed on the
// on-screen or a physical keyboard), a colour and a face, and three, five or
// ten rounds. The last party's players are offered again.
#pragma once

#include <vector>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/party/PartyPlayer.h"

namespace quillop {

class PartySetupLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene();
  PartySetupLayer();

  const std::vector<PartyPlayer>& players() const { return players_; }
  int rounds() const { return rounds_; }

  void addPlayer();
  void removePlayer();
  void chooseRounds(int rounds);
  void nextFace(int seat);
  void nextColour(int seat);
  void editName(int seat);
  void startParty();

  struct SeatItems {
    engine::MenuItem* badge;
    engine::MenuItem* colour;
    engine::MenuItem* name;
  };
  const std::vector<SeatItems>& seatItems() const { return seats_; }
  engine::MenuItem* plusButton() const { return plus_; }
  engine::MenuItem* minusButton() const { return minus_; }
  engine::MenuItem* startButton() const { return start_; }
  // The chip of 3, 5 or 10 rounds.
  engine::MenuItem* roundChip(int rounds) const;

 private:
  void buildCountRow();
  void buildRoundRow();
  void buildRoster();
  float rosterTop() const;
  float rosterBottom() const;

  std::vector<PartyPlayer> players_;
  int rounds_ = 5;
  engine::Node* roster_ = nullptr;
  engine::LabelTTF* countLabel_ = nullptr;
  std::vector<SeatItems> seats_;
  std::vector<std::pair<int, engine::MenuItem*>> chips_;
  engine::MenuItem* plus_ = nullptr;
  engine::MenuItem* minus_ = nullptr;
  engine::MenuItem* start_ = nullptr;
};

}  // namespace quillop
