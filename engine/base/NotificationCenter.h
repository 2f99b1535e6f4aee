// Named notifications with no payload, posted and observed on the game thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
 public:
  // `owner` identifies the observation for removal.
  void addObserver(const void* owner, const std::string& name, std::function<void()> callback);
  void removeObserver(const void* owner, const std::string& name);
  void removeAllObservers(const void* owner);
  void post(const std::string& name);
  // How often each name was posted; tests read it.
  int postCount(const std::string& name) const;
  void clear();

 private:
  struct Observer {
    const void* owner;
    std::string name;
    std::function<void()> callback;
  };
  std::vector<Observer> observers_;
  std::vector<std::pair<std::string, int>> posted_;
};

}  // namespace engine
