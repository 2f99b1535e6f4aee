/*
 * Passes each banner operation to a static method of the host's Java helper through adMobBridge().
 * The alignment and location use are also stored here, so their getters answer without asking the
 * host.
 */
#include "game/bridges/AdBannerView.h"

#include <cstdint>

#include "game/bridges/HostBridges.h"

namespace quillop {

AdBannerView::AdBannerView(int adSizeCode, const std::string& publisherId) {
  // The second text is the JNI signature, here an int and a String returning void; the argument
  // list must match it in order and type, because callStatic does not compare them.
  adMobBridge().callStatic("nativeInit", "(ILjava/lang/String;)V", {adSizeCode, publisherId});
}

AdBannerView::~AdBannerView() { adMobBridge().callStatic("nativeDelete", "()V", {}); }

void AdBannerView::loadAd() { adMobBridge().callStatic("nativeLoadAd", "()V", {}); }

void AdBannerView::setVisible(bool visible) {
  adMobBridge().callStatic("nativeSetVisible", "(Z)V", {visible});
  Node::setVisible(visible);
}

void AdBannerView::setAlignment(int horizontal, int vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  adMobBridge().callStatic("nativeSetAlignment", "(II)V", {horizontal, vertical});
}

void AdBannerView::useLocation(int use) {
  locationUse_ = use;
  adMobBridge().callStatic("nativeUseLocation", "(I)V", {use});
}

void AdBannerView::parentChanged() {
  // The host only needs to tell parents apart; the reference travels as an int.
  const auto reference = static_cast<int>(reinterpret_cast<std::intptr_t>(getParent()));
  // With no parent the pointer is null and the host receives 0.
  adMobBridge().callStatic("nativeSetParent", "(I)V", {reference});
}

void AdBannerView::createInterAD(const std::string& publisherId) {
  adMobBridge().callStatic("createInterAD", "(Ljava/lang/String;)V", {publisherId});
}

void AdBannerView::showInterAD() { adMobBridge().callStatic("showInterAD", "()V", {}); }

}  // namespace quillop
