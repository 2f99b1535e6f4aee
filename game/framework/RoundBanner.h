// The round banner: a title ("Round") drops in from above the screen and a
// number rises from below it, both hold for 1.1 s and leave the way they came.
#pragma once

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"

namespace quillop {

class RoundBanner {
 public:
  // Adds the two labels, waiting off screen, to `parent`.
  void build(engine::Node& parent);
  void show(const std::string& title, const std::string& number);

  engine::LabelTTF* title() const { return titleLabel; }
  engine::LabelTTF* number() const { return numberLabel; }

 private:
  engine::LabelTTF* titleLabel = nullptr;
  engine::LabelTTF* numberLabel = nullptr;
};

}  // namespace quillop
