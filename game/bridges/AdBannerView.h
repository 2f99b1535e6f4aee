// The ad banner: a scene node whose visibility, alignment and parent are
// mirrored to the host's banner. Made once, by ADHelp.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace quillop {

class AdBannerView : public engine::Node {
 public:
  // Creates the host banner with the ad size code and the publisher identifier.
  AdBannerView(int adSizeCode, const std::string& publisherId);
  ~AdBannerView() override;

  void loadAd();
  void setVisible(bool visible) override;
  void setAlignment(int horizontal, int vertical);
  void useLocation(int use);
  int getHorizontalAlignment() const { return horizontal_; }
  int getVerticalAlignment() const { return vertical_; }
  int getLocationUse() const { return locationUse_; }

  static void createInterAD(const std::string& publisherId);
  static void showInterAD();

 protected:
  void parentChanged() override;

 private:
  int horizontal_ = -1;
  int vertical_ = 1;
  int locationUse_ = 0;
};

}  // namespace quillop
