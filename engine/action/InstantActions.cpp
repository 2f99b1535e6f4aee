/*
 * Builds call-back actions and runs their closure on the target node.
 */
#include "engine/action/InstantActions.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> fn) {
  return makeRef<CallFunc>([fn = std::move(fn)](Node*) { fn(); });
}

RefPtr<CallFunc> CallFunc::create(std::function<void(Node*)> fn) { return makeRef<CallFunc>(std::move(fn)); }

void CallFunc::perform() {
  // The closure may remove the node, so this reference keeps it alive until the call returns.
  RefPtr<Node> keep(getTarget());
  if (fn_) fn_(keep.get());
}

}  // namespace engine
