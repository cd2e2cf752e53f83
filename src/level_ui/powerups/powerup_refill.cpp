/*
 * Gives a player without stock a way to one more power-up: a rewarded video, a bundle offer before
 * it, or the shop. When a video pays, its reward is claimed at once, but the popup waits for the
 * grant to commit. Closing the popup sends the reward flying to the button, whose display is
 * frozen from Present until the reward's arrival callback resumes it.
 */
#include "level_ui/powerups/powerup_refill.h"

#include <cctype>

#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_so_extensions.h"
#include "engine/base/screen.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_progress.h"
#include "shell/app_controller.h"
#include "store/offers/popup_offer_bundle.h"
#include "store/packs/currency_pack_so.h"
#include "store/shop/shop_ui_controller.h"

namespace peel::PowerupRefill {
namespace {

constexpr int VideosBeforeBundleOffer = 3;
constexpr Vec2 CollectButtonPosition{0, 415};

std::string PlacementOf(PowerupType type) {
  std::string name(ToString(type));
  // Compass becomes "power_up_compass". The cast to unsigned char matters because tolower is
  // undefined for negative char values.
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return "power_up_" + name;
}

/// The popup shows a power-up that was granted; the button shows it only once it has flown there.
void Present(PowerupUI& button, const RewardPtr& reward) {
  const auto flyToButton = [&button, reward](bool) {
    // Pairs with the PauseGame in OnBeforeShow and passes the same button.
    GameController::Instance()->UnpauseGame(&button);
    InGameUIController::Instance()->SpawnReward(reward.get(), Screen::Get().Size() / 2.0f,
                                                reward->Amount(),
                                                {&button, &PowerupUI::ResumeUpdateUI});
  };
  // The reward is already claimed, so without this pause the next Update would show the new stock
  // behind the popup.
  button.PauseUpdateUI();
  RewardPopupOptions options({reward});
  options.isAutoClaim = false;
  options.buttonParentPos = CollectButtonPosition;
  options.OnBeforeShow = {&button, [&button] { GameController::Instance()->PauseGame(&button); }};
  options.OnHideComplete = {&button, flyToButton};
  RewardPopupController::Instance()->Show(options);
}

void ShowVideo(PowerupUI& button, bool countsTowardsOffer) {
  const std::string placement = PlacementOf(button.Type());
  const auto pay = [&button, countsTowardsOffer, placement] {
    // Counted only when the video pays, and only in linear play, where HasVideosLeft reads the
    // count.
    if (GameController::IsLinearFTUEEnabledOnStart()) {
      GameController::Instance()->Progress().AddBoosterRVCount(button.Type());
    }
    const RewardPtr reward = RewardSOExtensions::GetRewardSOFromPowerupType(button.Type());
    reward->Claim();
    const Ref<PopupOfferBundle> offer = PopupOfferBundle::Instance();
    if (offer && countsTowardsOffer) offer->IncrementWatchRVCount();
    // The video's grant saves the power-up first; the popup follows that save.
    Grant::AfterCommit([shown = Ref<PowerupUI>(&button), reward] {
      // If the button is gone by the time of the commit, only the popup is dropped; the claim has
      // been made already.
      if (shown) Present(*shown, reward);
    });
    return UserData::GetAccumulatedRewards(placement);
  };
  AppController::Instance()->ShowRewardedAd(placement, {&button, pay});
}

}  // namespace

bool HasVideosLeft(PowerupType type) {
  // Outside linear play the first test settles it and no count is read. Inside, a limit of 2
  // allows a video at counts 0 and 1 and refuses it at 2.
  return !GameController::IsLinearFTUEEnabledOnStart() ||
         GameController::Instance()->Progress().GetBoosterRVCount(type) <
             LevelProgress::GetBoosterMaxRVCount(type);
}

bool CanAffordBoosterPack() {
  const Ref<ShopUIController> shop = ShopUIController::Instance();
  const CurrencyPackSO* pack = shop ? shop->CheapestBoosterPack() : nullptr;
  // No shop or no pack counts as not affordable; having exactly the price is enough.
  return pack && UserData::Keys() >= pack->price;
}

void OfferVideo(PowerupUI& button) {
  const Ref<PopupOfferBundle> offer = PopupOfferBundle::Instance();
  // Counts 0, 1 and 2 lead to the video branch. At 3 the bundle popup comes first, and the video
  // started from its callback does not add to the count.
  if (offer && offer->CurrentWatchRVCount() >= VideosBeforeBundleOffer) {
    offer->ShowPopup({&button, [&button] { ShowVideo(button, /*countsTowardsOffer=*/false); }});
  } else if (HasVideosLeft(button.Type())) {
    ShowVideo(button, /*countsTowardsOffer=*/true);
  }
}

void OpenShop() {
  const Ref<ShopUIController> shop = ShopUIController::Instance();
  if (!shop) return;
  shop->Show();
  shop->ScrollToBundleFTUESection();
}

}  // namespace peel::PowerupRefill
