/*
 * Brings the running game into line with a save that was restored or deleted. LoadAccount copies
 * the saved live-ops progress back into the counters and the profile. Deletion is a chain:
 * DeleteAccount asks for the cloud copy to go, OnCloudDeleted stops on failure or fades the
 * screen, WipeAccount clears the save and the features, and DeleteAccountRoutine starts the game
 * again. The order matters, since each step relies on what the one before has cleared or hidden.
 */
#include "shell/application/account_operations.h"

#include "ads/ad_break/ad_break_controller.h"
#include "ads/ad_manager.h"
#include "collections/city/building_controller.h"
#include "collections/gacha_collections_controller.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "economy/free_prize/free_prize_controller.h"
#include "engine/routine/waits.h"
#include "engine/scene/world.h"
#include "events/booster/daily_booster_controller.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/main/menu_snapshots.h"
#include "menus/settings/settings_ui_controller.h"
#include "online/server_manager.h"
#include "platform/support.h"
#include "shell/app_controller.h"
#include "shell/application/support_config.h"
#include "shell/loading/loading_overlay_controller.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/start_no_ads_controller.h"

namespace peel {
namespace {

void RestoreProgressiveOffer(BalancyManager& liveOps) {
  const TLOProgressInfoWithMissionId saved = UserData::LoadTLOProgressInfoWithMissionID();
  // A mission id of 0 or less means there is no progress to restore, and the current counters stay
  // as they are.
  if (saved.missionID <= 0) return;
  BalancyManager::SetTLOMissionCounter(saved.missionID);
  BalancyManager::SetTLOMissionAttempt(saved.missionAttempt);
  BalancyManager::SetTLOMissionStep(saved.step);
  // The profile keeps its own count of these missions, so it is set to the same id as the counter
  // above.
  liveOps.EditProfile(
      [&](Profile& profile) { profile.events.progressiveOfferCount = saved.missionID; });
}

void RestoreCollectionEvent(BalancyManager& liveOps) {
  const TLEProgressInfoWithMissionId saved = UserData::LoadTLEProgressWithMissionId();
  // As with the progressive offer, without a positive id nothing is overwritten, the balance
  // included.
  if (saved.missionID <= 0) return;
  BalancyManager::SetTLEMissionCounter(saved.missionID);
  BalancyManager::SetTLEMissionStep(saved.step);
  liveOps.EditProfile(
      [&](Profile& profile) { profile.events.collectionEventCount = saved.missionID; });
  // Through the profile's setter, so the event's badge and bar show the restored balance.
  BalancyProfile::SetCollectionEventBalance(saved.progressAmount);
}

/// Has each feature forget what it holds in memory of the old account.
void ResetFeatures() {
  FreePrizeController::Instance()->ResetAllProgress();
  AdBreakController::ResetAdBreak();
  ServerManager::Instance()->DeleteAccount();
  MembershipController::Instance()->OnDeleteAccount();
  BuildingController::OnDeleteAccount();
  MenuSnapshots::DeleteAccount();
  LinearFtueBuildingController::Instance()->OnDeleteAccount();
  BalancyManager::Instance()->DeleteHasForceStartNoAds();
  StartNoAdsController::Restart();
  GachaCollectionsController::Instance()->DeleteAccount();
  DailyBoosterController::SetSubscribedClaimedTimestamp();
}

Routine UnloadAllButMain() {
  World& world = World::Get();
  // Asks for one scene at a time and lets a frame pass before counting again. Without the wait the
  // loop would hold up the frame and could ask again for a scene already on its way out.
  while (world.SceneCount() > 1) {
    world.UnloadScene(world.ActiveScene().Name());
    co_await NextFrame();
  }
}

}  // namespace

void AccountOperations::LoadAccount() {
  TibController::ApplyMuteSettings();
  // Members get no banner, and one already on screen is not loaded again.
  if (!AdManager::IsBannerAdVisible() && !MembershipController::HasMembership()) {
    AdManager::LoadAds(AdManager::AdType::Banner);
  }

  const Ref<BalancyManager> liveOps = BalancyManager::Instance();
  // The sound and the banner are settled above, so they are right even when live-ops has no
  // profile or no current offer.
  if (!liveOps || !liveOps->GetProfile()) return;
  const std::optional<OfferGroupInfo>& offer = liveOps->OfferGroupService().CurrentOfferGroupInfo();
  if (!offer) return;
  if (offer->group->AsProgressiveOffer()) RestoreProgressiveOffer(*liveOps);
  if (offer->group->AsCollectionEvent()) RestoreCollectionEvent(*liveOps);
}

void AccountOperations::DeleteAccount() {
  // Stays up until OnCloudDeleted hides it, whatever the result.
  LoadingOverlayController::Instance()->Show();
  ServerManager::Instance()->DeleteCloud({AppController::Instance().Get(), OnCloudDeleted});
}

bool AccountOperations::IsDeleteAccount() { return AppController::Instance()->isDeleteAccount; }

void AccountOperations::OpenSupport() {
  Support::Get().ShowConversation(GetSupportFeedbackConfig());
}

void AccountOperations::OnCloudDeleted(bool succeeded) {
  if (const auto settings = SettingsUIController::Instance()) settings->HideCautionPopupWindow();
  LoadingOverlayController::Instance()->Hide();
  // On failure the local save is untouched and the player carries on with the account as it was.
  if (!succeeded) return;
  AppController& app = *AppController::Instance();
  // Set before the wipe, because OnSecurePrefsInitialized reads it during the restart to tell a
  // wiped save from a true first run.
  app.isDeleteAccount = true;
  TibController::Instance()->FadeIn({&app, WipeAccount});
}

void AccountOperations::WipeAccount() {
  // Read before the save is cleared and passed on as an argument, so that the routine can grant
  // the right again in the new save.
  const bool hasPermanentRemoveAds = TibController::HasPermanentRemoveAds();
  Level::Select(LevelMode::Normal, 1);
  SecurePrefs::Clear();
  UserData::Clear();
  ResetFeatures();
  AppController::Instance()->StartRoutine(DeleteAccountRoutine(hasPermanentRemoveAds));
}

Routine AccountOperations::DeleteAccountRoutine(bool hasPermanentRemoveAds) {
  TibController& hub = *TibController::Instance();
  AppController& app = *AppController::Instance();
  // Must come before OnSecurePrefsInitialized, which takes a second open scene for edit mode and
  // would then return without counting the start.
  co_await UnloadAllButMain();
  TibController::InitializeSecurePrefs();
  // The wiped save has no sessions, so this makes the count 1 and StartUp opens the first book
  // instead of the menu.
  app.OnSecurePrefsInitialized();
  app.StartUp();
  hub.FadeOut();
  // Applied once more, now that the save has been replaced.
  TibController::ApplyMuteSettings();
  co_await NextFrame();
  app.AutoRestorePurchase();
  if (hasPermanentRemoveAds) app.ClaimRemoveAdsReward();
  // Otherwise a kill before the next save would bring the deleted account back.
  hub.SaveProgress();
}

}  // namespace peel
