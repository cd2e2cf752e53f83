/*
 * Sets up the widget of the equipped special item and draws two effects on the overlay canvas: a
 * label for the compass's extra time, and a booster that flies from the widget to a power-up
 * button. InitializeSpecialItemUI comes first and builds the label hidden. Where no perks apply
 * the label stays empty, and HandleSetActiveCompassAddtionalDurationUI then does nothing. Each
 * call of SpawnBoosterRewardPerk builds a node of its own and destroys it shortly after it lands.
 */
#include "level_ui/hud/hud_special_item.h"

#include "collections/gacha_collections_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "economy/reward_so_extensions.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "level_ui/special_item/special_item_in_game_ui.h"

namespace peel {
namespace {

/// Above the compass, clear of its arrow.
constexpr Vec2 CompassLabelAnchor{0.5f, 0.6f};
constexpr Vec2 CompassLabelOffset{0, 310};
constexpr Vec2 CompassLabelSize{440, 96};
constexpr float BoosterSize = 130;
constexpr float FlightSeconds = 0.65f;
constexpr float LingerSeconds = 0.05f;

Node& Overlay() { return InGameUIController::Instance()->CanvasOverlay().GetNode(); }
Vec2 ScreenPointOf(const Node& node) { return LocalToScreen(node, node.LocalRect().Center()); }

/// Draws a flight towards the middle of the screen, a little differently each time.
Vec2 BendOnTheWayTo(Vec2 end) {
  const Vec2 centre = Screen::Get().Size() / 2.0f;
  const Vec2 direction = Normalized(end - centre);
  const float share = Random::Shared().Range(0.3f, 0.5f);
  const float sideways = Random::Shared().Range(10.0f, 25.0f);
  // Goes part of the way from the centre to the end, then steps aside at a right angle. With the
  // centre at (540, 960), the end at (540, 160), a share of 0.4 and 20 sideways, the bend is (540,
  // 640) + (20, 0) = (560, 640).
  return centre + (end - centre) * share + Vec2(-direction.y, direction.x) * sideways;
}

}  // namespace

void HudSpecialItem::InitializeSpecialItemUI() {
  const bool applies = GachaCollectionsController::CanApplySpecialItemPerks();
  rectSpecialItem->SetActive(applies);
  if (!applies) return;
  BuildCompassLabel();
  specialItemInGameUI = SpecialItemInGameUI::Create(
      *rectSpecialItem, GachaCollectionsController::EquippedSpecialItem()->data);
  specialItemInGameUI->UpdateUI({});
}

Vec2 HudSpecialItem::SpecialItemScreenPoint() const { return ScreenPointOf(*rectSpecialItem); }

void HudSpecialItem::BuildCompassLabel() {
  using namespace ui;
  Pill({Icon("stopwatch", IconSize::Small), Line("", style::Body.Colored(palette::Gold))
                                                .Name("textCompassAdditionalDur")
                                                .Into(textCompassAdditionalDur)})
      .Name("rectCompassAdditionalDur")
      .Size(CompassLabelSize)
      .CenteredAt(CompassLabelAnchor, CompassLabelOffset)
      .Hidden()
      .Into(rectCompassAdditionalDur)
      .Build(Overlay());
}

void HudSpecialItem::HandleSetActiveCompassAddtionalDurationUI(bool isActive, float activeDur) {
  const Ref<Node> label = rectCompassAdditionalDur;
  if (!label || GachaCollectionsController::ActivePerks().positivePerks.addCompassTimer <= 0)
    return;
  if (!isActive) {
    if (label->IsActive()) TweenShortcuts::ScaleOutDeactivate(label, ui::PopInSeconds);
    return;
  }
  // An active label may be one that the timer below has already shrunk away. It can show again
  // once a call with `isActive` false has switched it off.
  if (label->IsActive() || IsTweening(label)) return;
  TweenShortcuts::ScaleIn(label, ui::PopInSeconds);
  // It stays active, so that the same compass does not bring it back for each new target.
  DelayedCall(textCompassAdditionalDur, activeDur, [label] {
    // By the time the delay ends the label may have been switched off or be scaling away, and is
    // then left alone.
    if (label->IsActive() && !IsTweening(label)) TweenShortcuts::ScaleOut(label, ui::PopInSeconds);
  });
}

void HudSpecialItem::SpawnBoosterRewardPerk(PowerupType powerupType, Callback<> onComplete) {
  const Ref<PowerupUI> button = InGameUIController::Instance()->PowerUp(powerupType);
  const RewardPtr reward = RewardSOExtensions::GetRewardSOFromPowerupType(powerupType);
  const Ref<Node> booster = ui::Stack{ui::Symbol("glow", 2 * BoosterSize, ui::palette::Gold),
                                      ui::Picture(reward->IconRewardItem(), Vec2(BoosterSize))}
                                .Name("boosterRewardPerk")
                                .Build(Overlay());

  const Vec2 start = SpecialItemScreenPoint();
  const Vec2 end = ScreenPointOf(button->GetNode());
  const Vec2 bend = BendOnTheWayTo(end);
  const auto fly = [=](float t) {
    // Nested lerps trace a quadratic Bézier curve. At t = 0.5 the booster stands at a quarter of
    // `start`, half of `bend` and a quarter of `end`, so the bend draws the path aside without
    // lying on it.
    booster->SetWorldPosition(Lerp(Lerp(start, bend, t), Lerp(bend, end, t), t));
  };
  // Puts the booster on the widget straight away, so that it does not show where it was built
  // before the tween's first step.
  fly(0);
  TweenValue(booster, 0.0f, 1.0f, FlightSeconds, fly)
      .Ease(Ease::InQuad)
      .OnComplete([=, onComplete = std::move(onComplete)] {
        // `onComplete` runs at the landing, while the booster still lies over the button for
        // another 0.05 seconds.
        button->HideCurrencyAmount();
        onComplete();
        DelayedCall(booster, LingerSeconds, [booster] { booster->Destroy(); });
      });
}

}  // namespace peel
