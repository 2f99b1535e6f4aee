/*
 * Keeps observers in the order they were added and a running count of posts per name. A post
 * raises its count first and then calls the matching observers, so a callback that reads
 * postCount() sees the current post included.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

// Adding the same owner and name twice makes two entries, and a post calls both.
void NotificationCenter::addObserver(const void* owner, const std::string& name,
                                     std::function<void()> callback) {
  observers_.push_back({owner, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
  std::erase_if(observers_, [&](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* owner) {
  std::erase_if(observers_, [&](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::post(const std::string& name) {
  auto it = std::find_if(posted_.begin(), posted_.end(), [&](const auto& p) { return p.first == name; });
  if (it == posted_.end()) {
    posted_.emplace_back(name, 1);
  } else {
    ++it->second;
  }
  // Observers may come and go while called: call a copy.
  std::vector<Observer> current = observers_;
  // An observer added by a callback is not in the copy and first hears the next post.
  for (auto& o : current) {
    if (o.name == name) o.callback();
  }
}

int NotificationCenter::postCount(const std::string& name) const {
  auto it = std::find_if(posted_.begin(), posted_.end(), [&](const auto& p) { return p.first == name; });
  return it == posted_.end() ? 0 : it->second;
}

void NotificationCenter::clear() {
  observers_.clear();
  posted_.clear();
}

}  // namespace engine
