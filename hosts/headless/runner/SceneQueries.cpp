#include "hosts/headless/runner/SceneQueries.h"

#include "engine/scene/Node.h"
#include "engine/scene/TextNode.h"

namespace headless {
namespace {
void collectTexts(const engine::Node* node, std::vector<std::string>& out) {
  if (!node->isVisible()) return;
  if (const auto* text = dynamic_cast<const engine::TextNode*>(node)) out.push_back(text->getString());
  for (const auto& child : node->getChildren()) collectTexts(child.get(), out);
}
}  // namespace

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
