// Nodes in the order they joined, each remembering its place, so that a node
// leaves in constant time and may leave while the list is being walked (its
// place is cleared and the list closes up afterwards, once half of it is
// holes: a scene of many nodes torn down node by node stays linear).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class NodeOrder {
 public:
  // `slot` is the node field that holds the node's place in this list.
  explicit NodeOrder(int Node::*slot) : slot_(slot) {}

  bool contains(const Node* n) const { return n->*slot_ >= 0; }
  void add(Node* n) {
    if (contains(n)) return;
    n->*slot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(n);
  }
  void remove(Node* n) {
    if (!contains(n)) return;
    nodes_[static_cast<size_t>(n->*slot_)] = nullptr;
    n->*slot_ = -1;
    ++holes_;
  }

  // Walk by index: nodes added meanwhile come at the end, removed ones read null.
  size_t size() const { return nodes_.size(); }
  Node* at(size_t i) const { return nodes_[i]; }

  // Closes up when at least half the places are holes.
  void tidy() {
    if (holes_ * 2 < nodes_.size()) return;
    size_t out = 0;
    for (Node* n : nodes_) {
      if (!n) continue;
      n->*slot_ = static_cast<int>(out);
      nodes_[out++] = n;
    }
    nodes_.resize(out);
    holes_ = 0;
  }
  void clear() {
    for (Node* n : nodes_) {
      if (n) n->*slot_ = -1;
    }
    nodes_.clear();
    holes_ = 0;
  }

 private:
  int Node::*slot_;
  std::vector<Node*> nodes_;
  size_t holes_ = 0;
};

}  // namespace engine
