/*
 * Builds the row of hearts for a daily level and keeps its count of lives. GameController's
 * signals drive it: a wrong peel empties one heart, and a revival refills the row. healthPoint is
 * both the number of full hearts and the index of the first empty one, so hearts empty from the
 * end of the list and refill in the opposite order. Losing the last heart leads to OnLose once its
 * animation is over.
 */
#include "level_ui/hearts/health_point_ui.h"

#include "core/effects/ui_flash.h"
#include "core/kit/kit.h"
#include "engine/tween/tweens.h"
#include "puzzle/game_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr float HeartSize = 92;
constexpr Vec2 PanelSize{380, 124};
constexpr float ShakeStrength = 5;
constexpr float ShakeSeconds = 0.6f;

Element Heart() {
  // The same icon lies twice in one place: a tinted silhouette below and the full heart above, so
  // switching off the upper one leaves an empty heart.
  const Element empty = Icon("red-heart", HeartSize)
                            .Name("iconEmptyHeart")
                            .Tint(palette::Edge)
                            .Edit<Image>([](Image& image) { image.SetSilhouette(true); });
  const Element full = Icon("red-heart", HeartSize).Name("iconHeart").Add<UIFlash>();
  return Stack{Stack{empty, full}.Name("rectHeartParent").Fill()}
      .Name("heart")
      .Size(HeartSize, HeartSize)
      .Add<HeartUI>();
}

}  // namespace

Element HeartsPanel() {
  const Element hearts = Row(Repeat(HealthPointUI::MaxHealthPoint, [](int) { return Heart(); }));
  return Stack{Shape(palette::Ink.WithAlpha(0.18f), radius::Pill).Fill({-4, 2, -4, -10}),
               Shape(palette::Paper, radius::Pill).Fill(), hearts.Gap(space::Tiny)}
      .Name("healthPointUI")
      .Size(PanelSize)
      .Add<HealthPointUI>();
}

// ---- One heart

void HeartUI::OnWake() {
  // These names are the ones given in Heart(), and must change together with them.
  rectHeartParent = PartOf(GetNode(), "rectHeartParent");
  iconEmptyHeart = PartOf(GetNode(), "iconEmptyHeart").Get<Image>();
  iconHeart = PartOf(GetNode(), "iconHeart").Get<Image>();
  FillHeartAnimation();
}

void HeartUI::EmptyHeartAnimation(Callback<> onComplete) {
  // The silhouette is on before the flash ends, so there is no gap when the full heart goes.
  iconEmptyHeart->SetEnabled(true);
  iconHeart->GetNode().Get<UIFlash>().Flash({this, [this] { iconHeart->SetEnabled(false); }});
  ShakePosition(rectHeartParent, ShakeStrength, ShakeSeconds).OnComplete(std::move(onComplete));
}

void HeartUI::FillHeartAnimation() {
  iconHeart->SetEnabled(true);
  iconEmptyHeart->SetEnabled(false);
}

// ---- The panel

void HealthPointUI::OnWake() {
  // The list must hold MaxHealthPoint hearts in row order, since healthPoint indexes it.
  heartUIList = GetNode().FindAllInChildren<HeartUI>();
  GameController& level = *GameController::Instance();
  level.onIncorrectPeel.Connect(this, &HealthPointUI::DecreaseHealthPoint);
  level.onRevived.Connect(this, &HealthPointUI::IncreaseToFullHealthPoint);
}

void HealthPointUI::DecreaseHealthPoint() {
  // A further wrong peel at zero is ignored, so OnLose isn't requested twice.
  if (healthPoint == 0) return;
  // The count drops first, which makes it the index of the heart just lost: from 3 to 2 empties
  // index 2, the third heart.
  if (--healthPoint > 0) return FirstEmptyHeart().EmptyHeartAnimation({});
  // Input goes off before the last animation, so the player can't go on peeling while OnLose waits
  // for it.
  TibController::Instance()->DisableInput();
  FirstEmptyHeart().EmptyHeartAnimation(
      {GameController::Instance().Get(), &GameController::OnLose});
}

void HealthPointUI::IncreaseHealthPoint() {
  if (healthPoint == MaxHealthPoint) return;
  // Filling comes before counting: with 1 life, index 1 is filled and the count becomes 2. The
  // other way round, going from 2 to 3 would ask for index 3 and at() would throw.
  FirstEmptyHeart().FillHeartAnimation();
  ++healthPoint;
}

void HealthPointUI::IncreaseToFullHealthPoint() {
  while (healthPoint < MaxHealthPoint) IncreaseHealthPoint();
}

}  // namespace peel
