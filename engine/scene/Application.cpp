/*
 * Tracks the most recently constructed application through a non-owning pointer.
 */
#include "engine/scene/Application.h"

namespace engine {
namespace {
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
  // An application constructed later may hold the pointer; its registration must survive.
  if (g_application == this) g_application = nullptr;
}

Application* Application::shared() { return g_application; }

}  // namespace engine
