/*
 * Keeps one map from class name to scene factory, which every function here reaches through
 * factories().
 */
#include "game/core/SceneRegistry.h"

#include <map>

namespace quillop {
namespace {
std::map<std::string, SceneFactory>& factories() {
  // Built on the first call, so a registration made while another source file's statics are being
  // set up finds the map ready.
  static std::map<std::string, SceneFactory> registry;
  return registry;
}
}  // namespace

void registerScene(const std::string& className, SceneFactory factory) {
  // A name registered twice keeps the later factory.
  factories()[className] = std::move(factory);
}

engine::RefPtr<engine::Scene> makeScene(const std::string& className, const std::string& argument) {
  auto it = factories().find(className);
  return it == factories().end() ? nullptr : it->second(argument);
}

bool isSceneRegistered(const std::string& className) { return factories().count(className) != 0; }

std::vector<std::string> registeredScenes() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories()) names.push_back(name);
  return names;
}

}  // namespace quillop
