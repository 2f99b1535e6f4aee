#include "game/framework/VisibleArea.h"

#include "engine/scene/Director.h"

namespace quillop::visible {

namespace {
constexpr float kDesignHeight = 1136;
}

engine::Vec2 origin() { return engine::Director::shared().getVisibleOrigin(); }
engine::Size size() { return engine::Director::shared().getVisibleSize(); }
float left() { return origin().x; }
float right() { return origin().x + size().width; }
float bottom() { return origin().y; }
float top() { return kDesignHeight - bottom(); }
float width() { return size().width; }
float height() { return size().height; }

}  // namespace quillop::visible
