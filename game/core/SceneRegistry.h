// Screens and mini-games by class name: how the ready screens pick a level's
// class from its name and how scripts open any screen. Each class joins in
// its own source file with a SceneRegistration.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace quillop {

// Makes the class's scene from a script's argument ("" when none was given).
using SceneFactory = std::function<engine::RefPtr<engine::Scene>(const std::string& argument)>;

void registerScene(const std::string& className, SceneFactory factory);
// Null when no class has that name.
engine::RefPtr<engine::Scene> makeScene(const std::string& className, const std::string& argument = "");
bool isSceneRegistered(const std::string& className);
std::vector<std::string> registeredScenes();

struct SceneRegistration {
  SceneRegistration(const char* className, SceneFactory factory) { registerScene(className, std::move(factory)); }
};

}  // namespace quillop
