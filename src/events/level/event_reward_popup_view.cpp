// What the milestone reward popup is made of: a pouch or a gift box over rays, the balls that drop
// in around it, the prize's row and the two buttons.

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/ui/ui_particles.h"
#include "events/level/event_reward_popup_ui_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr float StageHeight = 720;
constexpr float PouchSize = 460;
constexpr Vec2 BoxSize{380, 280};
constexpr Vec2 LidSize{430, 100};
constexpr float RibbonWidth = 70;
constexpr float BallSize = 80;
constexpr float ConfettiHeight = 900;
// The number of colours is the number of balls, and through it the controller's timing: a seventh
// colour delays the opening by 0.04 seconds.
constexpr Color BallColors[] = {palette::Orange, palette::Sky, palette::Green,
                                palette::Plum,   palette::Red, palette::Gold};

// Fills view.balls from left to right. The controller keeps its resting heights in a list with the
// same indices, so the order here is also the order in which the balls fall.
Element Balls(EventRewardPopupUIController::View& view) {
  Elements balls;
  const int count = static_cast<int>(std::size(BallColors));
  for (int i = 0; i < count; ++i) {
    // Spread along the floor of the stage, on both sides of the prize.
    const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * (BallSize + 70);
    // With six balls, x runs from -375 to 375 in steps of 150, symmetric about the middle. Even
    // balls sit at a height of 40 and odd ones at 70, so the row looks scattered.
    balls.push_back(Shape(BallColors[i], radius::Pill)
                        .Name("ball" + std::to_string(i))
                        .Size(Vec2(BallSize))
                        .CenteredAt(anchor::Bottom, {x, BallSize / 2 + (i % 2) * 30})
                        .Into(view.balls));
  }
  return Stack(std::move(balls)).Name("ballsParent").Fill().Into(view.ballsParent);
}

Element GiftBox(EventRewardPopupUIController::View& view) {
  const Element box =
      Stack{Shape(palette::Red).Fill(), Shape(palette::Gold, 0).Size(RibbonWidth, BoxSize.y)}
          .Size(BoxSize)
          .CenteredAt(anchor::Bottom, {0, BoxSize.y / 2});
  // The lid is a node of its own because the opening raises it without the box. Its centre is at
  // 280 + 50 - 10 = 320, so its lower edge at 270 overlaps the box by 10 and leaves no gap. Being
  // 430 wide over 380, it juts out by 25 on each side.
  const Element lid =
      Stack{Shape(tone::Red.lip).Fill(), Shape(palette::Gold, 0).Size(RibbonWidth, LidSize.y),
            Icon("ribbon", IconSize::Large).CenteredAt(anchor::Top, {0, 60})}
          .Name("giftboxTop")
          .Size(LidSize)
          .CenteredAt(anchor::Bottom, {0, BoxSize.y + LidSize.y / 2 - 10})
          .Into(view.giftboxTop);
  // The rays are a named child, so they can be switched off at the tap while the box stays.
  return Stack{Rays(StageHeight).Name("giftboxRay").Into(view.giftboxRay), box, lid}
      .Name("giftboxParent")
      .Size(LidSize.x, StageHeight * 0.7f)
      .Into(view.giftboxParent);
}

// Icon and parent are kept apart on purpose: the controller punches and shakes the icon, and
// shrinks the parent when the pouch bursts.
Element Pouch(EventRewardPopupUIController::View& view) {
  return Stack{Rays(StageHeight).Name("pouchRay").Into(view.pouchRay),
               Icon("purse", PouchSize).Name("pouchIcon").Into(view.pouchIcon)}
      .Name("pouchParent")
      .Size(Vec2(PouchSize))
      .Into(view.pouchParent);
}

Element Decor(EventRewardPopupUIController::View& view) {
  return Row{Symbol("sparkle", IconSize::Medium, palette::Gold),
             Icon("confetti-ball", IconSize::Medium), Spacer(),
             Icon("confetti-ball", IconSize::Medium),
             Symbol("sparkle", IconSize::Medium, palette::Gold)}
      .Name("decor")
      .Width(PopupWidth * 0.9f)
      .At(anchor::Top, {0, -20})
      .Into(view.decor);
}

Element Confetti(EventRewardPopupUIController::View& view) {
  // A node without size marks the point the burst comes from. The step writes through a reference
  // to the view local to AddTo, so it has to run before AddTo copies that view into the
  // controller.
  return Element("confetti").Size(Vec2(0)).CenteredAt(anchor::Center).Do([&view](Node& node) {
    view.confetti = UiParticles::AddTo(node, particle_presets::ConfettiBurst(ConfettiHeight));
  });
}

}  // namespace

// Each Into call fills one field of the view as the elements are built, so the controller can be
// added only at the end, when the view is complete. A new field needs its Into here, or the
// controller gets an empty reference.
void EventRewardPopupUIController::AddTo(Node& root, LevelEventType eventType) {
  View view;
  // The gift box and the pouch share the stage, and the controller activates one of them per show.
  // The prize row starts out empty and is filled when the prize is granted.
  const Element stage =
      Stack{Decor(view),
            GiftBox(view),
            Pouch(view),
            Balls(view),
            Row{}.Name("rewardListParent").Gap(space::Medium).Into(view.rewardListParent),
            Confetti(view)}
          .Name("stage")
          .Size(PopupWidth, StageHeight);
  // Both Collect buttons lie in one stack of a fixed size, so they take up the same place and
  // switching between them does not move the rest of the column.
  view.popup = Popup(
      root, "EventRewardPopup", {.paper = false},
      Column{LightLabel("You earned a gift!", style::Title)
                 .Name("titleEvent")
                 .Height(160)
                 .Into(view.titleEvent),
             stage,
             Stack{PrimaryButton("collectButton", "Collect")
                       .Add<ImageShineEffect>()
                       .Into(view.collectButton)
                       .Into(view.collectButtonImageShineEffect),
                   VideoButton("collectButtonRV", "Collect").Hidden().Into(view.collectButtonRV)}
                 .Size(ButtonSize::Large),
             VideoButton("doubleClaimButton", "Claim x2")
                 .Add<ImageShineEffect>()
                 .Hidden()
                 .Into(view.doubleClaimButton)
                 .Into(view.doubleClaimImageShineEffect)}
          .Gap(space::Medium));
  // The controller scales only the window; the overlay around it is faded separately and keeps its
  // full size.
  view.content = view.popup->window;
  view.popup->GetNode().Add<EventRewardPopupUIController>(view, eventType);
}

}  // namespace peel
