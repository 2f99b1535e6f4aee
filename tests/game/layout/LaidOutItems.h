// What a player sees and taps on the running screen, with the box each
// thing takes on the screen in design points: menu items, texts, a
// mini-game's bottom buttons and the pictures of its play field.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"

namespace quillop::testing {

// A node's content rectangle as it lands on the screen: four corners, in
// order, since a turned node lands turned.
struct Quad {
  engine::Vec2 corner[4];
  engine::Rect bounds() const;
};

struct LaidOutItem {
  const engine::Node* node;
  // The picture of an item, the text of a label.
  std::string name;
  // Where it shows; for a text, the band of its lines where the letters are.
  Quad shape;
  engine::Rect box;
  bool tappable;
  bool text;
  // The scroll view it moves with, if any.
  const engine::ScrollView* scroller;
  // Its place in the drawing order: later ones are drawn over earlier ones.
  int drawn = 0;
  // Part of a mini-game's play: in its play field, or a bottom button.
  bool play = false;
};

struct LaidOutScreen {
  std::vector<LaidOutItem> items;
  // Pictures inside a mini-game's play field that show at least partly,
  // named after the piece of play they belong to (the field's child).
  std::vector<LaidOutItem> playPictures;
  // Every picture that shows, menu items' own images and texts aside.
  std::vector<LaidOutItem> pictures;
  std::vector<engine::ScrollView*> scrollViews;
};

// The topmost layer a player deals with: a prompt or overlay laid over the
// screen when one is up (it covers the screen below), else the screen.
engine::Node* frontLayer(engine::Node* screen);

LaidOutScreen layOut(engine::Node* screen);

// The node's content on the screen.
Quad screenQuad(const engine::Node& node, const engine::Rect& local);
engine::Rect screenBox(const engine::Node& node);
// True when the two overlap by more than `slack` points across every
// separating direction.
bool overlap(const Quad& a, const Quad& b, float slack);

}  // namespace quillop::testing
