/*
 * Flattens the front layer of a screen into lists of items, pictures, play pictures and scroll
 * views, with their places on the screen. layOut picks the layer, Walk goes through its nodes in
 * drawing order, and screenQuad turns each node's rectangle into four screen corners. Those
 * corners feed both the bounding boxes and the overlap test, so turned nodes are measured as they
 * show. The drawing numbers are shared by the lists, so entries of different lists can be
 * compared.
 */
#include "tests/game/layout/LaidOutItems.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/TextAlignment.h"
#include "engine/render/Texture.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextNode.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PlayField.h"
#include "game/framework/VisibleArea.h"

namespace quillop::testing {
namespace {

std::string pictureOf(const engine::Node* node) {
  auto sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->getTexture() ? sprite->getTexture()->getSourceName() : "";
}

engine::Rect contentOf(const engine::Node& node) { return {{0, 0}, node.getContentSize()}; }

bool visibleOnScreen(const engine::Rect& box) {
  // A box without width or height draws nothing, so it does not count even inside the area.
  return box.intersects(engine::Rect(visible::origin(), visible::size())) && box.size.width > 0 && box.size.height > 0;
}

// A line's height includes the room above capitals and below descenders;
// the letters of stacked lines stay clear of each other inside it.
constexpr float kLineRoom = 0.2f;

// A label with a box lays its lines out inside it: the lines are what shows,
// and of them the band where the letters are.
engine::Rect textRect(const engine::Node& node, const std::string& text) {
  const engine::Size box = node.getContentSize();
  auto label = dynamic_cast<const engine::LabelTTF*>(&node);
  engine::Rect lines{{0, 0}, box};
  if (label && label->getDimensions().width > 0) {
    const engine::Size used = label->getTextSize();
    const float x = engine::alignedOffset(box.width, used.width, label->getHorizontalAlignment());
    // The offset is measured down from the box's top while y grows upwards, so it is turned round
    // below: in a box 100 high, 40 points of text at offset 0 start at y 60.
    const float fromTop = engine::alignedOffset(box.height, used.height, label->getVerticalAlignment());
    lines = {x, box.height - fromTop - used.height, used.width, used.height};
  }
  const auto count = static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
  const float room = kLineRoom * lines.size.height / count;
  return {lines.origin.x, lines.origin.y + room, lines.size.width, lines.size.height - 2 * room};
}

LaidOutItem laidOut(const engine::Node& node, std::string name, const engine::Rect& local, bool tappable, bool text,
                    const engine::ScrollView* scroller) {
  const Quad shape = screenQuad(node, local);
  return {&node, std::move(name), shape, shape.bounds(), tappable, text, scroller};
}

// Visits visible nodes in the order they are drawn and numbers them. What holds for a subtree is
// passed down by value, so it ends with that subtree; the piece of play is a member because it
// stays the same until the field's next child.
class Walk {
 public:
  explicit Walk(LaidOutScreen& out) : out(out) {}

  void node(engine::Node* n, const engine::ScrollView* scroller, bool inField, bool inItem) {
    // A hidden node hides its children too, so the whole subtree is left out.
    if (!n->isVisible()) return;
    if (auto view = dynamic_cast<engine::ScrollView*>(n)) {
      out.scrollViews.push_back(view);
      scroller = view;
    }
    if (dynamic_cast<PlayField*>(n)) inField = true;
    // Set at the field's direct children only; deeper pictures keep the name of the piece they are
    // part of.
    if (inField && dynamic_cast<PlayField*>(n->getParent())) pieceOfPlay = pictureOf(n);
    const auto& children = n->getChildren();
    size_t i = 0;
    // Children with a negative z order are drawn behind their parent, so they take their numbers
    // before it. The loop relies on the children being sorted by z order.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) node(children[i].get(), scroller, inField, inItem);
    drawn(n, scroller, inField, inItem);
    inItem = inItem || dynamic_cast<engine::MenuItem*>(n);
    for (; i < children.size(); ++i) node(children[i].get(), scroller, inField, inItem);
  }

 private:
  void drawn(engine::Node* n, const engine::ScrollView* scroller, bool inField, bool inItem) {
    // Counts nodes that end up in no list as well; only the order of the numbers matters, not gaps
    // in them.
    ++order;
    inPlay = inField;
    if (auto item = dynamic_cast<engine::MenuItem*>(n)) {
      auto sprite = dynamic_cast<engine::MenuItemSprite*>(item);
      auto menu = dynamic_cast<const engine::Menu*>(item->getParent());
      // A disabled menu blocks its enabled items too.
      const bool tappable = item->isEnabled() && (!menu || menu->isEnabled());
      add(out.items, laidOut(*item, sprite ? pictureOf(sprite->getNormalImage()) : "", contentOf(*item), tappable,
                             false, scroller));
    } else if (auto text = dynamic_cast<const engine::TextNode*>(n); text && !text->getString().empty()) {
      add(out.items, laidOut(*n, text->getString(), textRect(*n, text->getString()), false, true, scroller));
    } else if (auto sprite = dynamic_cast<engine::Sprite*>(n); sprite && !text && sprite->getOpacity() > 0) {
      // A label with an empty string gets this far and is turned away by the `!text` test, since a
      // label may itself be a sprite.
      LaidOutItem picture = laidOut(*n, pictureOf(n), contentOf(*n), false, false, scroller);
      // Pictures off the screen are dropped, while menu items and texts are kept wherever they
      // lie, so a caller can notice one that has strayed.
      if (!visibleOnScreen(picture.box)) return;
      if (inField) {
        // The copy carries the piece's name for the play list; the picture under its own name may
        // still go into the general list.
        LaidOutItem piece = picture;
        piece.name = pieceOfPlay;
        add(out.playPictures, piece);
      }
      // A menu item already stands for its own images. Listed again, they would seem to cover it.
      if (!inItem) add(out.pictures, picture);
    }
  }
  void add(std::vector<LaidOutItem>& to, LaidOutItem item) {
    item.drawn = order;
    item.play = inPlay;
    to.push_back(std::move(item));
  }

  LaidOutScreen& out;
  int order = 0;
  std::string pieceOfPlay;
  bool inPlay = false;
};

// Menus and scroll views are layers too, but they are parts of a screen and not something laid
// over it.
bool isOverlay(const engine::Node* child) {
  return child->isVisible() && dynamic_cast<const engine::Layer*>(child) &&
         !dynamic_cast<const engine::Menu*>(child) && !dynamic_cast<const engine::ScrollView*>(child);
}

}  // namespace

engine::Rect Quad::bounds() const {
  float x0 = corner[0].x, x1 = x0, y0 = corner[0].y, y1 = y0;
  for (const engine::Vec2& p : corner) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Quad screenQuad(const engine::Node& node, const engine::Rect& local) {
  const engine::AffineTransform toScreen = node.nodeToWorldTransform();
  // The corners go round the shape, so neighbours in the array share an edge, which overlap
  // depends on.
  return {{toScreen.apply({local.minX(), local.minY()}), toScreen.apply({local.maxX(), local.minY()}),
           toScreen.apply({local.maxX(), local.maxY()}), toScreen.apply({local.minX(), local.maxY()})}};
}

engine::Rect screenBox(const engine::Node& node) { return screenQuad(node, contentOf(node)).bounds(); }

namespace {

// How far the two shapes run into each other along the direction.
float depthAlong(const Quad& a, const Quad& b, engine::Vec2 direction) {
  // Projects the corners onto the direction and keeps the lowest and highest value. Spans 0..10
  // and 8..20 give a depth of 2; 0..10 and 12..20 give -2, a gap.
  const auto span = [&](const Quad& q) {
    float lo = q.corner[0].x * direction.x + q.corner[0].y * direction.y, hi = lo;
    for (const engine::Vec2& p : q.corner) {
      const float d = p.x * direction.x + p.y * direction.y;
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
    return std::pair(lo, hi);
  };
  const auto [aLo, aHi] = span(a);
  const auto [bLo, bHi] = span(b);
  return std::min(aHi, bHi) - std::max(aLo, bLo);
}

}  // namespace

// Separating axis test: two convex shapes are apart if they are apart along the normal of some
// edge. Opposite edges of a transformed rectangle are parallel, so two edges of each shape are
// enough. The normal is scaled to length 1 to make the depth come out in points, as `slack` is. A
// shape with no extent overlaps nothing.
bool overlap(const Quad& a, const Quad& b, float slack) {
  for (const Quad* q : {&a, &b}) {
    for (int i = 0; i < 2; ++i) {
      const engine::Vec2 edge = q->corner[i + 1] - q->corner[i];
      const float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
      if (length <= 0) return false;
      if (depthAlong(a, b, {-edge.y / length, edge.x / length}) <= slack) return false;
    }
  }
  return true;
}

engine::Node* frontLayer(engine::Node* screen) {
  engine::Node* front = screen;
  for (const auto& child : screen->getChildren()) {
    // The last overlay among the children wins, being drawn above the others; the search then goes
    // on inside it for an overlay of its own.
    if (isOverlay(child.get())) front = child.get();
  }
  return front == screen ? screen : frontLayer(front);
}

LaidOutScreen layOut(engine::Node* screen) {
  LaidOutScreen out;
  engine::Node* front = frontLayer(screen);
  Walk(out).node(front, nullptr, false, false);
  // A mini-game's bottom buttons are pictures it hit-tests itself.
  if (auto level = dynamic_cast<LevelLayer*>(front)) {
    for (const auto& button : level->buttons()) {
      // A button that is hidden or off the screen was not collected as a picture and is passed
      // over.
      auto picture = std::find_if(out.pictures.begin(), out.pictures.end(),
                                  [&](const LaidOutItem& p) { return p.node == button.get(); });
      if (picture == out.pictures.end()) continue;
      // Copied before the erase, which would leave the iterator invalid. Moving the entry out of
      // the pictures also keeps the button from counting as a cover over itself.
      LaidOutItem item = *picture;
      item.name = "bottom button " + std::to_string(button->getTag() + 1);
      item.tappable = true;
      item.play = true;
      out.pictures.erase(picture);
      out.items.push_back(item);
    }
  }
  return out;
}

}  // namespace quillop::testing
