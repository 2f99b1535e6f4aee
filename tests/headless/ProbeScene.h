// A scene for driving the script runner in tests: captions (some hidden, one
// under a hidden parent), a button at (100, 100) that plays "button.mp3", and
// a layer that records the finger events and tilt readings it receives.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/TextNode.h"

namespace headless::testing {

class TestCaption : public engine::Node, public engine::TextNode {
 public:
  explicit TestCaption(std::string text) : text_(std::move(text)) {}
  const std::string& getString() const override { return text_; }

 private:
  std::string text_;
};

struct FingerEvent {
  char phase;  // 'b'egan, 'm'oved, 'e'nded
  size_t fingers;
  engine::Vec2 firstAt;
  uint64_t step;
};

class ProbeLayer : public engine::Layer {
 public:
  ProbeLayer();

  void touchesBegan(const engine::TouchSet& touches) override { record('b', touches); }
  void touchesMoved(const engine::TouchSet& touches) override { record('m', touches); }
  void touchesEnded(const engine::TouchSet& touches) override { record('e', touches); }
  void didAccelerate(const engine::Acceleration& reading) override { tilts.push_back(reading); }

  std::vector<FingerEvent> fingers;
  std::vector<engine::Acceleration> tilts;

 private:
  void record(char phase, const engine::TouchSet& touches);
};

}  // namespace headless::testing
