/*
 * Walks the node tree to answer checks about a scene. A hidden node ends the walk of its branch,
 * so its children are left out even if they are visible themselves. For the fit check, misfit()
 * first asks a label whether it overflows, then maps the inked area to world coordinates and
 * measures how far it passes the edges of the visible area. A null root gives an empty result.
 */
#include "hosts/headless/runner/SceneQueries.h"

#include "engine/base/Format.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextNode.h"

namespace headless {
namespace {
void collectTexts(const engine::Node* node, std::vector<std::string>& out) {
  if (!node->isVisible()) return;
  if (const auto* text = dynamic_cast<const engine::TextNode*>(node)) out.push_back(text->getString());
  for (const auto& child : node->getChildren()) collectTexts(child.get(), out);
}

// Less than a point past an edge is rounding, not a fault.
constexpr float kEdgeSlack = 1;

// Where the text is inside the node: a boxed label's lines may leave part of
// its box empty.
engine::Rect inkedArea(const engine::Node& node) {
  const auto* label = dynamic_cast<const engine::LabelTTF*>(&node);
  // A label without a box width, like a node of another type, counts as inked over its whole
  // content size.
  if (!label || label->getDimensions().width <= 0) return {{}, node.getContentSize()};
  const float width = label->getTextSize().width;
  const float x = engine::alignedOffset(label->getDimensions().width, width, label->getHorizontalAlignment());
  return {{x, 0}, {width, node.getContentSize().height}};
}

std::string misfit(const engine::Node& node, const std::string& text, const engine::Rect& visible) {
  // An overflowing box is reported before the screen test, so it counts even when the label is
  // scrolled out of view.
  if (const auto* label = dynamic_cast<const engine::LabelTTF*>(&node); label && label->overflows()) {
    const engine::Size& box = label->getDimensions();
    return engine::format("\"%s\" needs more room than its %.0f x %.0f box", text.c_str(), box.width, box.height);
  }
  const engine::Rect drawn = node.nodeToWorldTransform().applyToRect(inkedArea(node));
  // Nothing of it on screen: scrolled away or not slid in yet.
  if (drawn.size.width <= 0 || drawn.size.height <= 0 || !drawn.intersects(visible)) return {};
  // A positive value lies outside the edge. With the visible area starting at x = 0 and the text
  // at x = -5, left is 0 - (-5) = 5 and is reported; a text at x = -1 gives 1, which is within the
  // slack.
  const struct {
    const char* edge;
    float past;
  } edges[] = {{"left", visible.origin.x - drawn.origin.x},
               {"right", drawn.origin.x + drawn.size.width - (visible.origin.x + visible.size.width)},
               {"bottom", visible.origin.y - drawn.origin.y},
               {"top", drawn.origin.y + drawn.size.height - (visible.origin.y + visible.size.height)}};
  for (const auto& e : edges) {
    // The first edge over the slack wins, so a text past two edges gives one message.
    if (e.past > kEdgeSlack) return engine::format("\"%s\" runs %.0f points past the %s edge", text.c_str(), e.past, e.edge);
  }
  return {};
}

void collectMisfits(const engine::Node* node, const engine::Rect& visible, std::vector<std::string>& out) {
  if (!node->isVisible()) return;
  if (const auto* text = dynamic_cast<const engine::TextNode*>(node); text && !text->getString().empty()) {
    if (std::string problem = misfit(*node, text->getString(), visible); !problem.empty()) out.push_back(problem);
  }
  for (const auto& child : node->getChildren()) collectMisfits(child.get(), visible, out);
}
}  // namespace

std::vector<std::string> textsThatDoNotFit(const engine::Node* root, const engine::Rect& visible) {
  std::vector<std::string> misfits;
  if (root) collectMisfits(root, visible, misfits);
  return misfits;
}

std::vector<std::string> visibleTexts(const engine::Node* root) {
  std::vector<std::string> texts;
  if (root) collectTexts(root, texts);
  return texts;
}

std::string layerClassName(const engine::Node* scene) {
  if (!scene || scene->getChildren().empty()) return {};
  return scene->getChildren().front()->className();
}

}  // namespace headless
