/*
 * Covers how a tray card tells a pull that takes its sticker out from a swipe that scrolls the
 * strip. The decision is checked first as a plain function of the finger's travel, then with
 * queued input on a strip of ten cards, where the recorded events show which way the card decided.
 */
#include "level_ui/tray/sticker_ui.h"

#include "core/kit/containers.h"
#include "core/theme/art.h"
#include "engine/ui/controls/scroll_view.h"
#include "hud_test.h"

namespace peel {
namespace {

TEST(CardDragTest, OnlyAnUpwardPullTakesTheStickerOut) {
  // The cases sit on the limits: 30 straight up is undecided and 31 takes the sticker out; with 20
  // up, 50 sideways still takes it out and 51 scrolls.
  const std::pair<Vec2, CardDrag> cases[] = {
      {{0, 30}, CardDrag::Undecided}, {{0, 31}, CardDrag::TakeOut}, {{-50, 20}, CardDrag::TakeOut},
      {{51, 20}, CardDrag::Scroll},   {{0, -40}, CardDrag::Scroll},
  };
  for (const auto& [travel, expected] : cases) {
    EXPECT_EQ(DecideCardDrag(travel), expected) << travel.x << ", " << travel.y;
  }
}

TEST_F(HudTest, ACardOfAScrollingTrayKeepsToItsFirstDecision) {
  Ref<ScrollView> scroll;
  std::vector<Ref<StickerUI>> cards;
  const ui::Row row(ui::Repeat(10, [&cards](int) { return StickerCard().Into(cards); }));
  ui::ScreenCanvas("Tray", 1, {ui::ScrollStrip("strip", row).Size(1200, 300).Into(scroll)})
      .Build(Hud().GetNode());
  StickerUI& card = *cards[1];
  card.SetMainScroll(scroll);
  card.Initialize(ui::IconSprite("star"), ui::IconSprite("star"), 7);
  RunFrames();

  std::string events;
  card.OnClicked.ConnectUnowned([&events](int, int, Vec2) { events += "click "; });
  card.OnDragged.ConnectUnowned([&events](int, Vec2) { events += "drag "; });
  card.OnReleased.ConnectUnowned([&events](int, int, Vec2) { events += "release"; });
  // Offsets count from the press, not from the previous move. The result is the card's own
  // sideways shift, so 0 means that the strip stood still.
  const auto gesture = [&](std::initializer_list<Vec2> offsets) {
    events.clear();
    const Vec2 start = ScreenPointOf(card.GetNode());
    Input::Get().QueuePress(start);
    RunQueuedInput();
    for (const Vec2& offset : offsets) {
      Input::Get().QueueMove(start + offset);
      RunQueuedInput();
    }
    Input::Get().QueueRelease();
    RunQueuedInput();
    return ScreenPointOf(card.GetNode()).x - start.x;
  };

  EXPECT_EQ(gesture({}), 0);
  EXPECT_EQ(events, "release");
  // The pull is decided at {0, 50}; moving 150 sideways afterwards must not scroll.
  EXPECT_EQ(gesture({{0, 20}, {0, 50}, {-150, 50}}), 0);
  EXPECT_EQ(events, "click drag release");
  // The reverse: once the strip scrolls, 200 upward no longer takes the sticker out.
  EXPECT_LT(gesture({{-20, 0}, {-60, 0}, {-80, 200}}), -30);
  EXPECT_EQ(events, "release");

  card.SetIsFilled();
  gesture({{0, 20}, {0, 50}});
  EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace peel
