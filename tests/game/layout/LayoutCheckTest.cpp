// Every screen and every mini-game in the scene registry, on every phone
// and tablet shape: what a player sees or taps lies inside the visible
// area (tappable things also clear of the safe band on tall phones), and no
// two tappable things or texts cover each other. A mini-game's play field
// pictures stay inside the visible width. Things that slide in are looked
// at once they have arrived; a scroll view's items once scrolled into view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Format.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepDriver.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PlayField.h"
#include "game/framework/VisibleArea.h"
#include "tests/game/FreshGameTest.h"
#include "tests/game/layout/LaidOutItems.h"

namespace quillop::testing {
namespace {

// Width and height are a ratio and not pixels. The name becomes part of the test's name, where
// GoogleTest takes only letters, digits and underscores, hence 9x19_5.
struct Shape {
  const char* name;
  double width;
  double height;
};

// From the widest screen to the narrowest.
const Shape kShapes[] = {{"3x4", 3, 4},   {"2x3", 2, 3},        {"9x16", 9, 16}, {"9x18", 9, 18},
                         {"9x19_5", 9, 19.5}, {"9x20", 9, 20}, {"9x21", 9, 21}};

// Screens are 1136 pixels tall here, as the script's aspect command makes
// them; whole pixels put an edge up to half a point off.
constexpr float kSlack = 1;

// What the design means to cover: a picture name (or its start) with why.
struct Cover {
  const char* picture;
  const char* why;
};
// Items with these names are left out of the check altogether, both for their place and for what
// they overlap.
const Cover kScreenCovers[] = {
    {"pause_mask.png", "a prompt's mask lies over the whole screen to take every tap"},
    {"guide_bg.png", "a guide lies over the whole screen until it is touched"},
};

// A pair that may overlap: one name begins with `picture`, the other contains `under`. `why` is
// for the reader and is not used by the check.
struct IntendedOverlap {
  const char* picture;
  const char* under;
  const char* why;
};
const IntendedOverlap kIntendedOverlaps[] = {
    {"new.png", "television.png", "a level's new badge sits on its television"},
    {"score_", "television.png", "a level's rank badge sits on its television (its frames when it plays)"},
    {"loading.png", "", "the tally's spinner turns just above its caption: only its empty corners sweep over it"},
};

// Pieces of play that leave the screen on purpose.
const Cover kPlayThatLeaves[] = {
    {"level_6_sushi", "the first piece slides in from the left edge, and a sliding piece turns a little past the "
                      "screen's sides"},
    {"level_10_sparring_", "the partners' pictures share a canvas twice their height and far wider than they are; "
                           "only its clear part reaches past the edges or under the heads-up display"},
    {"level_10_player_", "the trainee's canvas rises clear above his head, under the heads-up display of a short "
                         "screen"},
    {"level_10_mat", "the mat widens towards the front past the screen's sides, so a shrunk field still shows "
                     "its slanted edges"},
    {"level_13_s_cup_", "a shot cup falls off the screen"},
    {"level_2_d", "a hit's flash is drawn in the left half of its canvas, which stands below right of the crate "
                  "it strikes; only the clear part reaches past the edge by the rightmost crate"},
    {"level_3_blackboard", "the blackboard hangs half past the left edge; the teacher writes on the half in view"},
    {"level_3_chalk", "the chalk's line runs on from the board's half in view to the half past the left edge"},
    {"level_3_kiss", "the kiss's heart ends well under the heads-up display; the canvas above it, shared with the "
                     "pupils' frames, is clear"},
    {"level_4_body.png", "the drinker's glass is drawn from a picture far wider than the glass (460 points, "
                         "mostly clear) that swings with his arm; the glass itself stays in view"},
    {"level_14_", "the equation card drops in from above the screen behind the heads-up display, and out past the "
                  "bottom"},
    {"level_16_arrow_", "the arrow column runs up the tower past the top of the screen; only the lowest arrow, "
                        "far below the heads-up display, is played"},
    {"level_16_magma", "the lava fills the tower up past the top of the screen, behind the arrows"},
    {"level_16_wall", "the tower stands up past the top of the screen"},
    {"level_16_cloud", "a cloud drifting across the sky passes behind the buttons of a short screen"},
    {"level_16_sun_", "the sun and its turning rays are the sky behind the volcano, behind the buttons of a short "
                      "screen"},
    {"level_16_tree", "the palm tree sways at the screen's right edge"},
    {"level_18_", "the star and the fan stand in the lowest rows of tall, mostly clear pictures, so that on every "
                  "shape they stand on the carpet well under the heads-up display"},
    {"level_19_monster", "the monster bounces off walls just past the screen's sides and up past its top, behind "
                         "the heads-up display"},
    {"level_19_player_", "the figure follows the finger right to the screen's edge, half of it past"},
    {"level_24_body", "the figure follows the finger right to the screen's edge, half of it past"},
    {"level_24_pen1", "the catcher's front goes with the figure to the screen's edge"},
    {"level_24_nk", "the briefs fly out of the windows behind the heads-up display of a short screen and fall past "
                    "the bottom"},
    {"level_22_bg1", "the two cards slide apart off the screen's sides when they change places"},
    {"level_20_saler", "a salesman walks in from beyond the screen's side and is knocked back out of it"},
    {"level_21_ruler", "the ruler is a long strip that scrolls past the screen to show how far the pumpkin went"},
    {"level_7_hammer", "the mallet's canvas is centred on its grip, so its left half, clear, reaches past the left "
                       "edge; the swing winds the head up past that edge for a moment"},
    {"level_8_dish", "the round board's square canvas turns with it, its clear corners sweeping past the sides; the "
                     "arrows stuck in it stick out past its rim, and the round's number passes over it"},
};

// Searching backwards from position 0 can only match at the start.
bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// Matched against the name of the piece of play, so "level_14_" excuses every piece whose name
// begins that way. An excused piece also skips the check against the heads-up display.
bool leavesOnPurpose(const LaidOutItem& piece) {
  return std::any_of(std::begin(kPlayThatLeaves), std::end(kPlayThatLeaves),
                     [&](const Cover& c) { return startsWith(piece.name, c.picture); });
}

bool coversScreen(const LaidOutItem& item) {
  return std::any_of(std::begin(kScreenCovers), std::end(kScreenCovers),
                     [&](const Cover& c) { return startsWith(item.name, c.picture); });
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Tried both ways round, since callers pass the two in no particular order.
bool overlapIsIntended(const LaidOutItem& a, const LaidOutItem& b) {
  return std::any_of(std::begin(kIntendedOverlaps), std::end(kIntendedOverlaps), [&](const IntendedOverlap& o) {
    return (startsWith(a.name, o.picture) && contains(b.name, o.under)) ||
           (startsWith(b.name, o.picture) && contains(a.name, o.under));
  });
}

bool isAncestor(const engine::Node* maybe, const engine::Node* of) {
  // Starts at the parent, so a node is not its own ancestor.
  for (const engine::Node* n = of->getParent(); n; n = n->getParent()) {
    if (n == maybe) return true;
  }
  return false;
}

bool insideAcross(const engine::Rect& box) {
  return box.minX() >= visible::left() - kSlack && box.maxX() <= visible::right() + kSlack;
}

bool inside(const LaidOutItem& item) {
  // Tappable things have to keep to the safe band; plain texts may use the full visible height.
  const float bottom = item.tappable ? visible::safeBottom() : visible::bottom();
  const float top = item.tappable ? visible::safeTop() : visible::top();
  return insideAcross(item.box) && item.box.minY() >= bottom - kSlack && item.box.maxY() <= top + kSlack;
}

// Things waiting to come in are parked wholly outside the 640 x 1136 design
// space, which no screen shape shows; the shape of the screen only crops it.
bool parkedOffStage(const engine::Rect& box) {
  // Touching the edge counts as outside: a box from x -200 to 0 is parked, one from -10 to 20 is
  // not and has to pass the checks like the rest.
  return box.maxX() <= 0 || box.minX() >= 640 || box.maxY() <= 0 || box.minY() >= 1136;
}

bool onScreen(const engine::Rect& box) {
  // A strip no wider than the slack does not count as showing.
  return box.maxX() > visible::left() + kSlack && box.minX() < visible::right() - kSlack &&
         box.maxY() > visible::bottom() + kSlack && box.minY() < visible::top() - kSlack;
}

std::string describe(const LaidOutItem& item) {
  std::ostringstream out;
  out << '"' << item.name << "\" x " << item.box.minX() << ".." << item.box.maxX() << " y " << item.box.minY()
      << ".." << item.box.maxY();
  return out.str();
}

std::string visibleArea() {
  std::ostringstream out;
  out << "visible x " << visible::left() << ".." << visible::right() << " y " << visible::bottom() << ".."
      << visible::top() << ", safe y " << visible::safeBottom() << ".." << visible::safeTop();
  return out.str();
}

// One view of a screen, a scroll view at one of its offsets.
class ViewCheck {
 public:
  // The faults belong to the caller and gather over many views; being a set, it keeps a repeated
  // message once.
  ViewCheck(std::string where, std::set<std::string>& faults) : where(std::move(where)), faults(faults) {}

  // Sorts the items first: covers and parked ones are skipped, those wholly inside are recorded in
  // `seenInside` and go on to the overlap checks, the rest are faults unless scrolling explains
  // them. Play pictures are then held against the shown items and the screen's sides.
  void run(const LaidOutScreen& screen, std::set<const engine::Node*>& seenInside) {
    std::vector<const LaidOutItem*> shown;
    for (const LaidOutItem& item : screen.items) {
      if (coversScreen(item) || parkedOffStage(item.box)) continue;
      // Scrolled out of sight at this offset, which is no fault; check() asks later whether it
      // came into view at another one.
      if (item.scroller && !onScreen(item.box)) continue;
      // A vertical list cuts its rows at any height, so a partly visible row is accepted. A paged
      // list comes to rest on whole pages, where a cut item is a fault.
      const bool cutByScrolling = item.scroller && item.scroller->getDirection() == engine::ScrollDirection::Vertical;
      if (inside(item)) {
        seenInside.insert(item.node);
        shown.push_back(&item);
      } else if (!cutByScrolling) {
        fault(describe(item) + " is not inside");
      }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      // Starting at i + 1 takes each pair once and never an item with itself.
      for (size_t j = i + 1; j < shown.size(); ++j) checkPair(*shown[i], *shown[j]);
    }
    for (const LaidOutItem* item : shown) {
      for (const LaidOutItem& picture : screen.pictures) checkCover(*item, picture);
    }
    for (const LaidOutItem& picture : screen.playPictures) {
      for (const LaidOutItem* item : shown) checkHudOverPlay(*item, picture);
      if (!insideAcross(picture.box) && !leavesOnPurpose(picture)) fault("play picture " + describe(picture) + " leaves the visible width");
    }
  }

 private:
  void checkPair(const LaidOutItem& a, const LaidOutItem& b) {
    // Only things to tap or read matter here; a disabled menu item is neither.
    if (!(a.tappable || a.text) || !(b.tappable || b.text)) return;
    // A label inside its own button is meant to lie over it.
    if (isAncestor(a.node, b.node) || isAncestor(b.node, a.node)) return;
    if (!overlap(a.shape, b.shape, kSlack) || overlapIsIntended(a, b)) return;
    fault(describe(a) + " overlaps " + describe(b));
  }
  // A picture drawn over a button or a text hides it.
  void checkCover(const LaidOutItem& item, const LaidOutItem& picture) {
    // A picture with a lower number lies beneath the item: with the item drawn fifth, a picture
    // drawn third hides nothing of it.
    if (!(item.tappable || item.text) || picture.drawn < item.drawn || parkedOffStage(picture.box)) return;
    if (isAncestor(item.node, picture.node) || isAncestor(picture.node, item.node)) return;
    if (!overlap(item.shape, picture.shape, kSlack) || overlapIsIntended(item, picture)) return;
    fault(describe(item) + " is covered by the picture " + describe(picture));
  }
  // The HUD's buttons and texts are drawn over the play: they must not hide
  // a piece of it. Pictures half the screen wide or more are the play's
  // backdrop (a table, a shelf, a whole sheet of moving cups).
  void checkHudOverPlay(const LaidOutItem& item, const LaidOutItem& picture) {
    // Items belonging to the play are not part of the display over it, and a play picture drawn
    // later than the item is a matter for checkCover.
    if (item.play || !(item.tappable || item.text) || item.drawn < picture.drawn) return;
    // On a screen 640 points wide, a picture of 320 or more is taken as backdrop.
    if (picture.box.size.width >= visible::width() / 2 || leavesOnPurpose(picture)) return;
    if (parkedOffStage(picture.box) || !overlap(item.shape, picture.shape, kSlack)) return;
    fault("play picture " + describe(picture) + " lies under " + describe(item));
  }
  void fault(const std::string& what) { faults.insert(where + ": " + what); }

  std::string where;
  std::set<std::string>& faults;
};

// The offsets a player can scroll a view to: every page of a paged list,
// every 40 points of a vertical list.
std::vector<engine::Vec2> reachableOffsets(const engine::ScrollView& view) {
  // The offset is 0 at one end of the range and goes down to this negative value at the other.
  const engine::Vec2 lowest = view.minContainerOffset();
  std::vector<engine::Vec2> offsets;
  if (view.getDirection() == engine::ScrollDirection::Vertical) {
    // From -100 this gives -100, -60 and -20. The end at 0 is added separately, because steps of
    // 40 need not land on it and a list too short to scroll has no other offset.
    for (float y = lowest.y; y < 0; y += 40) offsets.push_back({0, y});
    offsets.push_back({0, 0});
  } else {
    // Pages are 640 points wide: a lowest offset of -1280 gives 0, -640 and -1280. The slack keeps
    // the last page in when rounding leaves the limit slightly short of it.
    for (float x = 0; x >= lowest.x - kSlack; x -= 640) offsets.push_back({x, 0});
  }
  return offsets;
}

// Runs one registered scene on one screen shape. Faults from every moment and scroll offset gather
// in a set and are reported together at the end, so a single run shows all that is wrong with the
// scene.
class LayoutCheck : public FreshGameTest, public ::testing::WithParamInterface<std::tuple<Shape, std::string>> {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    // Has to come before playedSomeLevels, so that its saves land in the test's own folder.
    engine::FileUtils::shared().setWritablePath(folder.string() + "/");
    const Shape& shape = std::get<0>(GetParam());
    // The height stays at 1136 and the width follows the ratio: 9x16 gives 639, 3x4 gives 852 and
    // 9x21 gives 487.
    engine::Director::shared().setFrameSize(
        {static_cast<float>(std::round(1136 * shape.width / shape.height)), 1136});
    // The level manager is shared by the whole process, so its mode and level are set here and put
    // back in TearDown, or one test would leak into the next.
    manager().isArcade = 0;
    manager().setCurrentLevel(0);
    playedSomeLevels();
  }
  void TearDown() override {
    FreshGameTest::TearDown();
    manager().isArcade = 0;
    manager().setCurrentLevel(0);
    engine::FileUtils::shared().reset();
  }

  static LevelManager& manager() { return *LevelManager::sharedLevelManager(); }

  // Badges, balances and best scores all show; guides and greetings are over.
  static void playedSomeLevels() {
    for (const char* key : {keys::kFirstLaunch, keys::kMenuLaunch, keys::kStoreLaunch}) Common::saveDataByKeyValue(key, "1");
    Common::saveDataByKeyValue(keys::kCoinCount, "9999");
    Common::saveDataByKeyValue(keys::kKeyCount, "99");
    // Spreads the levels over three states: a rank with a score, a saved state of 1, and neither.
    // The ranks of levels 0, 3, 6, 9, 12, 15 and 18 come out as 0, 3, 6, 2, 5, 1 and 4, so a list
    // that long shows all seven.
    const auto& levels = manager().levels;
    for (size_t i = 0; i < levels.size(); ++i) {
      Common::saveDataByKeyValue(keys::levelLaunch(levels[i].name), "1");
      if (i % 3 == 0) Common::saveDataByKeyValue(keys::levelRank(levels[i].name), std::to_string(i % 7));
      if (i % 3 == 1) Common::saveDataByKeyValue(keys::levelState(levels[i].name), "1");
      if (i % 3 == 0) Common::saveDataByKeyValue(keys::levelScore(levels[i].name), "8888");
    }
  }

  static engine::Node* screen() {
    // Asked afresh at each look, since a timed screen may have handed over to another; null when
    // no scene runs or the scene is empty.
    engine::Scene* running = engine::Director::shared().getRunningScene();
    return running && running->getChildrenCount() ? running->getChildren().front().get() : nullptr;
  }

  void open(const std::string& className) {
    engine::Director::shared().runWithScene(makeScene(className));
    // This step is not counted in `elapsed`.
    driver.step();
  }
  // Steps the fixed clock on to `seconds` after the screen opened.
  void waitUntil(double seconds) {
    // Steps only the time still missing: 0.7 s is 42 steps from the start, and going on to 2.5 s
    // is 108 more. Moments have to be asked for in rising order, as the clock does not run back.
    const long steps = std::lround((seconds - elapsed) * 60);
    for (long i = 0; i < steps; ++i) driver.step();
    elapsed = seconds;
  }

  // Looks at the running screen, scrolled to every place a player can reach.
  void check(const std::string& moment) {
    engine::Node* layer = screen();
    ASSERT_NE(layer, nullptr);
    // Named after the layer running now, which need not be the class the test opened.
    const std::string where = layer->className() + " " + moment;
    LaidOutScreen laid = layOut(layer);
    std::set<const engine::Node*> seenInside;
    if (laid.scrollViews.empty()) {
      ViewCheck(where, faults).run(laid, seenInside);
      return;
    }
    // The first scroll view met is the one moved through its offsets.
    engine::ScrollView* view = laid.scrollViews.front();
    const engine::Vec2 kept = view->getContentOffset();
    for (const engine::Vec2& offset : reachableOffsets(*view)) {
      view->setContentOffset(offset);
      std::ostringstream at;
      at << where << " scrolled to " << offset.x << "," << offset.y;
      // Laid out again for every offset, because scrolling moves the boxes. `seenInside` is shared
      // by all the views, so an item counts as reachable once any of them showed it whole.
      ViewCheck(at.str(), faults).run(layOut(layer), seenInside);
    }
    // Put back so that the checks that follow find the screen as it was.
    view->setContentOffset(kept);
    for (const LaidOutItem& item : layOut(layer).items) {
      // Catches what the single views let pass: a row cut at every offset, or an item that no
      // offset brings onto the screen.
      if (item.scroller && !coversScreen(item) && !seenInside.count(item.node)) {
        faults.insert(where + ": " + describe(item) + " never scrolls fully into view");
      }
    }
  }

  void reportFaults() {
    if (faults.empty()) return;
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    // One failure lists every fault with the scene, the shape and the visible area, so the numbers
    // can be compared directly.
    ADD_FAILURE() << std::get<1>(GetParam()) << " on " << std::get<0>(GetParam()).name << ", " << visibleArea() << all;
  }

  engine::StepDriver driver;
  double elapsed = 0;
  std::set<std::string> faults;
};

// The level a mini-game class plays, by the name after "LevelLayer".
int catalogueIndexOf(const std::string& className) {
  // "LevelLayer12" looks up "12"; a negative result means that the list has no such level.
  return LevelManager::sharedLevelManager()->positionOfLevel(className.substr(std::string("LevelLayer").size()));
}

bool isMiniGame(const std::string& className) { return startsWith(className, "LevelLayer"); }

// This check sees a mini-game's play only in its play field.
bool buildsPlayField(const engine::Node& level) {
  // Looks at the level's direct children only.
  return std::any_of(level.getChildren().begin(), level.getChildren().end(),
                     [](const auto& child) { return dynamic_cast<const PlayField*>(child.get()) != nullptr; });
}

// Plain screens are looked at three times as they settle or hand over. A mini-game is opened on
// its own level, played by its bot, looked at in its opening and three times in play, and at last
// with the pause prompt up.
TEST_P(LayoutCheck, EverythingShowsWholeAndUncovered) {
  const std::string& className = std::get<1>(GetParam());
  if (!isMiniGame(className)) {
    open(className);
    // Slides and drops land within 1.4 s; timed screens hand over after.
    for (double seconds : {1.45, 2.5, 4.0}) {
      waitUntil(seconds);
      check(engine::format("%.2f s after opening", seconds));
    }
    reportFaults();
    return;
  }
  const int index = catalogueIndexOf(className);
  if (index < 0) GTEST_SKIP() << className << " plays no level of the list";
  // Set before the scene is made, so that the mini-game is built with its own level current.
  manager().setCurrentLevel(index);
  open(className);
  auto* level = dynamic_cast<LevelLayer*>(screen());
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(buildsPlayField(*level)) << className << " builds no play field: a mini-game adds its play to "
                                       << "addPlayField, where this check sees whether it fits the screen";
  // With nobody at the controls, the bot keeps the play going so that the later looks find it
  // under way.
  level->setBotEnabled(true);
  waitUntil(0.7);
  check("in its opening");
  for (double seconds : {2.5, 5.0, 9.0}) {
    waitUntil(seconds);
    check(engine::format("%.1f s after opening", seconds));
  }
  // The order matters: the play may have ended and its layer been destroyed, so the pointer is
  // compared with the running screen before it is used.
  if (screen() == level && level->playing()) {
    level->pauseMenuClicked(nullptr);
    // With the prompt up, frontLayer picks it over the game, so this look judges the prompt's own
    // buttons and texts.
    driver.step();
    check("paused");
  }
  reportFaults();
}

// Gives names such as IntroLayer_9x16, so a failing scene and shape can be read and filtered by
// name.
std::string testName(const ::testing::TestParamInfo<std::tuple<Shape, std::string>>& info) {
  return std::get<1>(info.param) + "_" + std::get<0>(info.param).name;
}

// Pairs every shape with every registered scene, so a newly registered one is checked without a
// change here.
INSTANTIATE_TEST_SUITE_P(EveryShape, LayoutCheck,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::ValuesIn(registeredScenes())),
                         testName);

}  // namespace
}  // namespace quillop::testing
