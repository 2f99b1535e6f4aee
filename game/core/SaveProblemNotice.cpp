#include "game/core/SaveProblemNotice.h"

#include "engine/base/NotificationCenter.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/core/AlertView.h"
#include "game/core/Common.h"

namespace quillop {
namespace {
using Problem = engine::SettingsStore::Problem;

// Above every screen's own layers and prompts.
constexpr int kNoticeZ = 10000;

const char* textKeyFor(Problem problem) {
  switch (problem) {
    case Problem::DiskFull: return "save_failed_disk_full";
    case Problem::NoPermission: return "save_failed_no_permission";
    default: return "save_failed";
  }
}

class Notice : public AlertViewDelegate {
 public:
  void tell(const engine::SettingsStore& store) {
    if (store.problem() == Problem::None) {
      toldFor_ = 0;
      return;
    }
    if (toldFor_ == store.serial()) return;
    toldFor_ = store.serial();
    view_ = AlertView::create("tips_title_tips.png", Common::getLocalString(textKeyFor(store.problem())), this,
                              AlertViewTypeOk);
    // Observed afresh each time: resetting the director forgets observers.
    auto& notifications = engine::Director::shared().notificationCenter();
    notifications.removeObserver(this, engine::Director::kSceneEntered);
    notifications.addObserver(this, engine::Director::kSceneEntered, [this] { followThePlayer(); });
    followThePlayer();
  }

  void alertViewClickedButtonAtIndex(AlertView*, int) override { view_ = nullptr; }

 private:
  // A write just before a scene change would leave the box on the old screen.
  void followThePlayer() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!view_ || !scene || view_->getParent() == scene) return;
    view_->removeFromParent();
    scene->addChild(view_, kNoticeZ);
  }

  // The store the player was told about; 0 while saving works.
  int toldFor_ = 0;
  engine::RefPtr<AlertView> view_;
};

Notice& notice() {
  static Notice instance;
  return instance;
}
}  // namespace

void noticeSaving(const engine::SettingsStore& store) { notice().tell(store); }

}  // namespace quillop
