// A stand-in for a label until the engine has real text: it holds a string
// that checks and tree dumps can read, and draws nothing.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/TextNode.h"

namespace headless {

class DemoCaption : public engine::Node, public engine::TextNode {
 public:
  explicit DemoCaption(std::string text) : text_(std::move(text)) {}
  const std::string& getString() const override { return text_; }
  void setString(std::string text) { text_ = std::move(text); }
  std::string describe() const override { return Node::describe() + " text=\"" + text_ + "\""; }

 private:
  std::string text_;
};

}  // namespace headless
