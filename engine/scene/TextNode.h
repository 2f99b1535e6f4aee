// Anything that shows text, so checks and dumps can read what is on screen.
#pragma once

#include <string>

namespace engine {

class TextNode {
 public:
  virtual ~TextNode() = default;
  virtual const std::string& getString() const = 0;
};

}  // namespace engine
