// The application the host runs: one object per process, told when it has
// launched and when it goes to the background and comes back.
#pragma once

namespace engine {

class Application {
 public:
  virtual ~Application();
  // The one application, or null before it is made.
  static Application* shared();

  // Configure the view and run the first scene; true when that worked.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Launches the application.
  bool run() { return applicationDidFinishLaunching(); }

 protected:
  Application();
};

}  // namespace engine
