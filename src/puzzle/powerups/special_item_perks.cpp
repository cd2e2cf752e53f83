/*
 * Applies the perks of the equipped special item. Initialization loads the saved counts, and the
 * Handle methods for boosters, cash and hints then pass their events to Count, which pays at the
 * perk's interval and saves. Booster and cash perks share the count of placed stickers. Rewards
 * are claimed at once, and the animations that follow are for show. The perks on cash per sticker
 * and compass time keep no count and just return an adjusted value.
 */
#include "puzzle/powerups/special_item_perks.h"

#include "collections/gacha_collections_controller.h"
#include "core/player/user_data.h"
#include "core/util/randomizer.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/reward_library.h"
#include "economy/reward_so_extensions.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "level_ui/special_item/special_item_in_game_ui.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "tutorials/tutorial_bookmark_controller.h"

namespace peel {
namespace {

InGameUIController& Hud() { return *InGameUIController::Instance(); }

/// Without a widget there is no animation to wait for.
void RefreshWidget(Callback<> afterBonus = {}) {
  const Ref<SpecialItemInGameUI> widget = Hud().SpecialItemWidget();
  widget ? widget->UpdateUI(std::move(afterBonus)) : afterBonus();
}

}  // namespace

std::optional<std::string> SpecialItemPerks::EquippedItemName() const {
  const auto item = GachaCollectionsController::EquippedSpecialItem();
  return item ? std::optional(item->data.displayName) : std::nullopt;
}

PowerupType SpecialItemPerks::NextBoosterReward() const {
  // The draw is saved as a number. One that matches none of these three, such as the 0 of an item
  // without a draw, gives None.
  for (const PowerupType type : {PowerupType::Compass, PowerupType::Hint, PowerupType::Bookmark}) {
    if (static_cast<int>(type) == perksInfo.nextBoosterReward) return type;
  }
  return PowerupType::None;
}

void SpecialItemPerks::InitializeSpecialItemPerks() {
  if (!GachaCollectionsController::CanApplySpecialItemPerks() || level.IsPreview()) return;
  const auto item = GachaCollectionsController::EquippedSpecialItem();
  perksInfo = UserData::LoadPerksInfo();
  // The counts belong to one item. With a different one equipped they start from zero, and the
  // booster drawn for the old item is dropped.
  if (perksInfo.lastEquippedSpecialItemId != item->data.id) {
    perksInfo = {.lastEquippedSpecialItemId = item->data.id};
  }
  // Draws only when nothing is waiting, so that starting another level does not change the booster
  // already promised.
  if (item->perks.positivePerks.getBoosterPlacedStickerCount > 0 &&
      perksInfo.nextBoosterReward == 0) {
    DrawNextBooster();
  }
  Hud().InitializeSpecialItemUI();
  UserData::SetPerksInfo(perksInfo);
}

void SpecialItemPerks::HandleApplyGetBooserPlacedStickerPerk(bool incrementStickerCount) {
  const int interval =
      GachaCollectionsController::ActivePerks().positivePerks.getBoosterPlacedStickerCount;
  // An interval of zero means the perk is absent. Without this return, Count would pay on every
  // call, as no count is below zero.
  if (interval <= 0) return;
  Count(perksInfo.placedStickerCount, incrementStickerCount, interval, [this] {
    // Pays the booster drawn last time, then draws the one to come. The other order would hand out
    // a different booster from the one saved as next.
    if (NextBoosterReward() != PowerupType::None) GrantBooster(NextBoosterReward());
    DrawNextBooster();
  });
}

void SpecialItemPerks::HandleBonusMoneyPerk(bool incrementStickerCount) {
  const auto bonus = GachaCollectionsController::ActivePerks().positivePerks.bonusCashStickerPlaced;
  if (bonus.cashAmount <= 0) return;
  Count(perksInfo.placedStickerCount, incrementStickerCount, bonus.placedStickerCount,
        [&] { GrantMoney(bonus.cashAmount); });
}

void SpecialItemPerks::HandleExtraHintPerk(bool incrementHintUsedCount) {
  const int interval =
      GachaCollectionsController::ActivePerks().positivePerks.extraHintUsedHintCount;
  if (interval <= 0) return;
  Count(perksInfo.hintUsedCount, incrementHintUsedCount, interval,
        [this] { GrantBooster(PowerupType::Hint); });
}

BigInteger SpecialItemPerks::HandleReduceCashPerStickerPerk(const BigInteger& money) const {
  const float percent =
      GachaCollectionsController::ActivePerks().negativePerks.reduceMoneyPerStickerPercentage;
  if (percent <= 0) return money;
  // The cut is rounded up, so it takes at least 1 from any positive sum: 10 percent of 25 is 2.5,
  // which becomes 3 and leaves 22.
  return money - BigInteger::FromDouble(std::ceil(percent * money.ToDouble() / 100));
}

std::optional<float> SpecialItemPerks::CompassSeconds(float usualSeconds) {
  const Perks perks = GachaCollectionsController::ActivePerks();
  // More time wins if an item has both perks. From 15 seconds, 5 more give 20 and 5 less give 10.
  // Empty means no such perk, which lets the compass use the length of the ad.
  if (const float more = perks.positivePerks.addCompassTimer; more > 0) return usualSeconds + more;
  if (const float less = perks.negativePerks.reduceCompassTimer; less > 0) {
    return usualSeconds - less;
  }
  return std::nullopt;
}

void SpecialItemPerks::Count(int& count, bool increment, int interval,
                             const std::function<void()>& pay) {
  // `count` refers to a field of perksInfo, so the save at the end includes it. With an interval
  // of 5, the fifth sticker brings it to 5, pays and sets it to 0. A call that does not increment
  // pays only if the count had already reached the interval.
  if (increment) count = SaturatingAdd(count, 1);
  if (count < interval) {
    // Paying refreshes the widget on its own, through GrantBooster or GrantMoney, with the flying
    // reward to follow.
    RefreshWidget();
  } else {
    pay();
    count = 0;
  }
  // Saved after the payment, so that the zeroed count and a newly drawn booster are stored
  // together.
  UserData::SetPerksInfo(perksInfo);
}

void SpecialItemPerks::DrawNextBooster() {
  perksInfo.nextBoosterReward = static_cast<int>(GetRandomPowerupReward(
      TutorialBookmarkController::IsTutorialCompleted() && AppController::IsBookmarkEnabled()));
}

void SpecialItemPerks::GrantBooster(PowerupType type) const {
  // Held before the claim, so that the button does not show the new stock until the booster has
  // landed on it; `onLanded` lets it update again.
  Hud().PowerUp(type)->PauseUpdateUI();
  RewardSOExtensions::GetRewardSOFromPowerupType(type)->Claim();
  const Callback<> onLanded{&level, [] {
                              Hud().ResumePowerUpUpdateUI();
                              RefreshWidget();
                            }};
  // The steps follow one another: the widget's bonus, the flight of the booster, then the button
  // and the widget once more.
  RefreshWidget({&level, [type, onLanded] { Hud().SpawnBoosterRewardPerk(type, onLanded); }});
}

void SpecialItemPerks::GrantMoney(int64_t amount) const {
  const RewardPtr reward = RewardSO::Multiply(*RewardLibrary::Money(), amount);
  // Claimed before the effect, so the money does not depend on the animation reaching its end.
  reward->Claim();
  const auto fly = [this, reward] {
    MoneyCurrencyUIController::AddMoneyWithCurrencyEffect(reward->BigIntegerAmount(),
                                                          Hud().SpecialItemScreenPoint(),
                                                          {&level, [] { RefreshWidget(); }});
  };
  RefreshWidget({&level, fly});
}

}  // namespace peel
