/*
 * Drives the souvenir widgets from the level's perk counts and the bonuses of the active perks.
 * For the bar kinds, UpdateUI asks the subclass for its ratio, then either redraws the bar or
 * plays the bonus sequence, which redraws the bar and calls back part way through. The perfume
 * kind has no ratio and only writes its extra time into two labels.
 */
#include "level_ui/special_item/special_item_kinds.h"

#include "collections/gacha_collections_controller.h"
#include "core/animation/tween_sequences.h"
#include "core/util/number_format.h"
#include "economy/reward_so_extensions.h"
#include "engine/tween/tween_material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/in_game_ui_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/powerups/special_item_perks.h"

namespace peel {
namespace {

constexpr float ChargeSeconds = 1;
constexpr float ChargedScale = 0.1f;
constexpr float ShakeStrength = 10;
constexpr Shake Trembling{.vibrato = 15, .fadeOut = false};
// Measured from the start of the sequence. Charging ends at 1 second and the pop lasts until 1.1,
// so the pay-out falls 0.03 seconds into the pop.
constexpr float PayOutTime = 1.03f;
constexpr float PopSeconds = 0.1f;
constexpr float PunchStrength = 0.1f;
constexpr float PunchSeconds = 0.25f;

const SpecialItemPerks& Counts() { return GameController::Instance()->Perks(); }
Perks::Positive Bonuses() { return GachaCollectionsController::ActivePerks().positivePerks; }

// 3 of 4 gives 0.75. A target of 0 gives 0, which avoids a division by zero and means that a perk
// without a target never comes due.
float Share(int count, int target) {
  return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0;
}

}  // namespace

FillBarSpecialItemInGameUI::FillBarSpecialItemInGameUI(View view) : view(view) {
  materialInstance->SetColor("_HighlightColor", Color::Black());
  // All images in the container share one material, so a single colour tween flashes the disc and
  // the picture together.
  for (const Ref<Image>& image : view.container->FindAllInChildren<Image>()) {
    image->SetMaterial(materialInstance);
  }
}

// Below 1 the callback is dropped without being called.
void FillBarSpecialItemInGameUI::UpdateUI(Callback<> onComplete) {
  Ratio() < 1 ? ShowCount() : PlayBonus(std::move(onComplete));
}

void FillBarSpecialItemInGameUI::ShowCount() { view.imageFillBar->SetFillAmount(Ratio()); }

void FillBarSpecialItemInGameUI::PlayBonus(Callback<> onComplete) {
  // Ends a bonus that is still playing, so that two sequences do not drive the same scale and
  // colour.
  sequence.CompleteAndKill();
  // Switching it off first makes the next line a fresh activation even if the rays are still on
  // from the last bonus.
  view.particleRay->SetActive(false);
  view.particleRay->SetActive(true);
  view.imageFillBar->SetFillAmount(1);

  const auto flash = [this](Color color, float seconds) {
    return TweenMaterialColor(this, materialInstance, "_HighlightColor", color, seconds);
  };
  Node& picture = *view.container;
  TweenSequences::Initialize(sequence, this)
      .Append(flash(Color::White(), ChargeSeconds))
      .Join(ShakePosition(picture, ShakeStrength, ChargeSeconds, Trembling))
      .Join(TweenScale(picture, ChargedScale, ChargeSeconds).Ease(Ease::InBack))
      .Append(flash(Color::Black(), 0))
      .Append(TweenScale(picture, 1, PopSeconds).Ease(Ease::OutExpo))
      .Append(PunchScale(picture, PunchStrength, PunchSeconds))
      .InsertCallback(PayOutTime, [this, onComplete = std::move(onComplete)] {
        // Reads the ratio again at this moment, so the bar leaves its full state for whatever the
        // count is by now.
        ShowCount();
        onComplete();
      });
}

float HotdogSpecialItemInGameUI::Ratio() const {
  return Share(Counts().Info().placedStickerCount, Bonuses().getBoosterPlacedStickerCount);
}

void HotdogSpecialItemInGameUI::ShowCount() {
  FillBarSpecialItemInGameUI::ShowCount();
  const auto reward = RewardSOExtensions::GetRewardSOFromPowerupType(Counts().NextBoosterReward());
  // Without a reward the picture is hidden and keeps its old sprite.
  view.imageBooster->SetActive(reward != nullptr);
  if (reward) view.imageBooster->SetSprite(reward->IconRewardItem());
}

float TeapotSpecialItemInGameUI::Ratio() const {
  return Share(Counts().Info().placedStickerCount,
               Bonuses().bonusCashStickerPlaced.placedStickerCount);
}

float ChiliCrabSpecialItemInGameUI::Ratio() const {
  return Share(Counts().Info().hintUsedCount, Bonuses().extraHintUsedHintCount);
}

void PerfumeSpecialItemInGameUI::UpdateUI(Callback<>) {
  const std::string extra = "+" + FormatUpToTwoDecimals(Bonuses().addCompassTimer);
  textCompassAdditionalDuration->SetText(extra + " sec");
  InGameUIController::Instance()->TextCompassAdditionalDur()->SetText(extra + " second");
}

}  // namespace peel
