/*
 * Keeps one banner node and passes requests to show, hide and move it on to that node.
 */
#include "game/bridges/ADHelp.h"

#include "game/core/GameConfig.h"

namespace quillop {

ADHelp* ADHelp::sharedInstance() {
  static ADHelp* instance = new ADHelp();
  return instance;
}

ADHelp::ADHelp() : banner_(engine::makeRef<AdBannerView>(0, adPublisherId())) { banner_->loadAd(); }

bool ADHelp::showAD() {
  banner_->setVisible(true);
  // Each show requests an ad again, besides the constructor's load.
  banner_->loadAd();
  return true;
}

void ADHelp::hideAD() { banner_->setVisible(false); }

void ADHelp::moveToTop() { banner_->setAlignment(0, 1); }

void ADHelp::moveToBottom() { banner_->setAlignment(0, -1); }

}  // namespace quillop
