// Two big words that come in over the play for a moment ("Round" / "3",
// "Game" / "Over"): the first drops from above the screen to y 788, the
// second rises from below to y 718, both in 0.2 s; they stay 1.1 s and go
// back the way they came.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"

namespace quillop {

class BannerLabels {
 public:
  static constexpr const char* kFont = "AvenirNextCondensed-Heavy";
  static constexpr float kFontSize = 80;
  // Where the words wait, off the design screen.
  static constexpr engine::Vec2 kTitleAway{320, 1336};
  static constexpr engine::Vec2 kLineAway{320, -200};

  // Adds both words to `parent`, parked, in `colour`.
  void build(engine::Node& parent, const std::string& title, const std::string& line,
             engine::Color3B colour = engine::Color3B::white());
  // Brings the two words in and out again.
  void show(const std::string& title, const std::string& line);
  // Sends both words back to where they wait, at once.
  void park();

  engine::LabelTTF* title() const { return titleLabel; }
  engine::LabelTTF* line() const { return lineLabel; }

 private:
  engine::LabelTTF* titleLabel = nullptr;
  engine::LabelTTF* lineLabel = nullptr;
};

}  // namespace quillop
