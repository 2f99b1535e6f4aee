#include "game/framework/VisibleArea.h"

#include "engine/scene/Director.h"

namespace quillop::visible {

namespace {
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1136;
// 9:16 is 1.78; 9:18 and taller phones have the cut-outs.
constexpr float kTallShape = 1.8f;
// About 3.5% of the height: 32 dp of a 9:20 phone 914 dp tall, which covers
// a 24 to 32 dp status bar with its camera hole, a 16 to 24 dp gesture bar
// and the straight run of the usual corner radii.
constexpr float kSafeBand = 40;
// A screen of whole pixels can show a point less than the shape's width.
constexpr float kWholePixelSlack = 1;
}  // namespace

engine::Vec2 origin() { return engine::Director::shared().getVisibleOrigin(); }
engine::Size size() { return engine::Director::shared().getVisibleSize(); }
float left() { return origin().x; }
float right() { return origin().x + size().width; }
float bottom() { return origin().y; }
float top() { return kDesignHeight - bottom(); }
float width() { return size().width; }
float height() { return size().height; }

float safeInset() { return height() > width() * kTallShape ? kSafeBand : 0; }
float safeBottom() { return bottom() + safeInset(); }
float safeTop() { return top() - safeInset(); }

float fromRight(float designX) { return right() - (kDesignWidth - designX); }
float fitScale(float designWidth) { return fitScale(designWidth, width()); }
float fitScale(float designWidth, float room) {
  return designWidth > room + kWholePixelSlack ? room / designWidth : 1;
}

}  // namespace quillop::visible
