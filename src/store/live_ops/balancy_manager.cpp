/*
 * Connects the game to the live-ops service and reacts to its signals. Configure stores the
 * settings, and OnStart subscribes to the service and then starts it. Two paths follow: the
 * Finished progress leads to OnInitialized, which applies the configuration and sets up features,
 * while the smart-objects signal leads to loading the profile and OnProfileLoaded. Neither path
 * waits for the other, so code that needs the profile checks isProfileReady, and both paths try to
 * pay products on hold.
 */
#include "store/live_ops/balancy_manager.h"

#include <algorithm>
#include <cctype>

#include "core/player/user_data.h"
#include "economy/reward_library.h"
#include "engine/assets/assets.h"
#include "engine/routine/waits.h"
#include "platform/alerts.h"
#include "platform/orvo_analytics.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_profile.h"
#include "store/live_ops/live_ops_setup.h"
#include "store/news/news_feed_controller.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "store/packs/iap_pack_so.h"

namespace peel {
namespace {

constexpr float LaunchLimitSeconds = 15;
constexpr int DefaultUpdatePeriod = 600;

// The test's cohort is cleared before it is set, so reporting the same test again replaces the
// entry. Tests that are not active are ignored.
void TrackABTestData(const AbTestData& test) {
  if (test.status != AbTestStatus::Active) return;
  OrvoAnalytics::ClearAbCohort(test.name);
  OrvoAnalytics::AbCohort(test.name, test.variantName);
  TibController::VerboseLog("[Balancy] AB Cohort: " + test.name + ", " + test.variantName);
}

void SendErrorEvent(std::string_view title, const LiveOpsError& error) {
  std::string code = error.code;
  for (char& letter : code)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  OrvoAnalytics::ErrorEvent(ErrorEventType::Error, title,
                            {{"code", code}, {"message", error.message}});
}

// Adds in 64 bits with saturation and then clamps to int, so a large gain stops at the limit
// instead of wrapping round.
void AddToCollectionEvent(int64_t keys) {
  BalancyProfile::SetCollectionEventBalance(
      SaturateToInt(SaturatingAdd(keys, BalancyProfile::GetCollectionEventBalance())));
}

}  // namespace

// Setting appConfig is what lets OnStart go ahead. An update period missing from the configuration
// becomes 600 seconds.
void BalancyManager::Configure(const JsonReader& liveOpsConfig) {
  appConfig = {.gameId = liveOpsConfig["gameId"].Text(),
               .publicKey = liveOpsConfig["publicKey"].Text(),
               .environment = LiveOpsEnvironment::Production,
               .updatePeriodSeconds = liveOpsConfig["updatePeriod"].IntOr(DefaultUpdatePeriod),
               .launchLimitSeconds = LaunchLimitSeconds};

  const JsonReader rewards = JsonReader::LoadContent("live_ops/rewards.json");
  for (const JsonReader& item : rewards["items"].Items()) {
    rewardUnnyIds.push_back({item["id"].Int(), item["name"].Text(),
                             Assets::Get().LoadSprite(item["sprite"].Text()),
                             item["hideAmountPanel"].BoolOr(false)});
  }
  hourlyNoAdsReplacement = RewardLibrary::Get().ReadBundle(rewards["hourlyNoAdsReplacement"]);
}

void BalancyManager::OnStart() {
  if (!appConfig) return;
  LogInfo("[Balancy] Production");
  UserData::Hooks().addToCollectionEvent = &AddToCollectionEvent;

  // The handlers are connected before Initialize, so signals sent during the start are not missed.
  LiveOps& service = LiveOps::Get();
  service.onSmartObjectsInitialized.Connect(this, &BalancyManager::UpdateProfiles);
  service.onOfferGroupActivated.Connect(this,
                                        [this](const OfferGroupInfo&) { UpdateOfferGroups(); });
  service.onOfferGroupDeactivated.Connect(this,
                                          [this](const OfferGroupInfo&) { UpdateOfferGroups(); });
  service.onAbTestStarted.Connect(this, [this](const AbTestData& test) {
    // A test that starts before the profile is there is skipped here, because OnProfileLoaded goes
    // through the whole list of tests.
    if (isProfileReady) TrackABTestData(test);
  });
  service.onProgress.Connect(this, [this](LiveOpsProgress progress) {
    if (progress == LiveOpsProgress::Finished) OnInitialized();
  });
  service.Initialize(*appConfig, {this, &BalancyManager::OnReady});
  TibController::Instance()->onBeforeSaveProgress.Connect(this,
                                                          &BalancyManager::TrySaveTLEProgressInfo);
}

// Success needs nothing here, as the set-up hangs on the Finished progress. An error is reported
// and sets the flag, but the signals stay connected, so a later Finished still runs the set-up.
void BalancyManager::OnReady(const std::optional<LiveOpsError>& error) {
  if (!error) return;
  SendErrorEvent("balancy_init_error", *error);
  isTimedOut = true;
}

// Runs on each Finished progress and again after a profile reset, so its steps must bear
// repeating. The flag is raised after the set-up steps, so HasInitialized does not report true for
// the first time until they have run.
void BalancyManager::OnInitialized() {
  UpdateOfferGroups();
  ApplyGameConfiguration(LiveOps::Get().Configuration());
  InitializeStartNoAds();
  SetUpConfiguredFeatures();
  hasInitialized = true;
  purchaseService.PayProductsOnHold();
}

// Runs on each activation or deactivation of a group. The service's list is handed over first,
// because the current group read below is chosen from it.
void BalancyManager::UpdateOfferGroups() {
  offerGroupService.UpdateOffers(LiveOps::Get().ActiveOfferGroups());
  const std::optional<OfferGroupInfo>& current = offerGroupService.CurrentOfferGroupInfo();
  if (!current) return;
  if (current->group->AsProgressiveOffer()) RefreshTLOMissionStep();
  if (current->group->AsCollectionEvent()) TrackTLEMissionStartAndFailed();
}

namespace {

// Takes the first match in the group's own order, so the order of storeItems decides which step is
// current. Null means that no item of that kind can be bought now.
const StoreItem* FirstOnSale(const OfferGroupInfo& offer, StoreItemKind kind) {
  for (const StoreItem& item : offer.group->storeItems) {
    if (item.kind == kind && LiveOps::Get().CanPurchase(offer, item)) return &item;
  }
  return nullptr;
}

}  // namespace

const StoreItem* BalancyManager::GetActiveProgressiveOfferStoreItem(const OfferGroupInfo& offer) {
  return FirstOnSale(offer, StoreItemKind::ProgressiveOffer);
}

const StoreItem* BalancyManager::GetActiveCollectionEventStoreItem(const OfferGroupInfo& offer) {
  return FirstOnSale(offer, StoreItemKind::CollectionEvent);
}

void BalancyManager::PurchaseActiveStoreItem() {
  const std::optional<OfferGroupInfo> offer = offerGroupService.CurrentOfferGroupInfo();
  if (!offer) return;
  const bool isCollection = offer->group->AsCollectionEvent() != nullptr;
  const StoreItem* item = isCollection ? GetActiveCollectionEventStoreItem(*offer)
                                       : GetActiveProgressiveOfferStoreItem(*offer);
  if (!item) return;
  // A copy, so that the price can still be read after the purchase, whatever that does to the
  // group's items.
  const StoreItem bought = *item;
  purchaseService.PurchaseOffer(*offer, bought);
  if (isCollection && !bought.price.items.empty()) {
    BalancyProfile::SetCollectionEventBalance(bought.price.items.front().count);
  }
}

const Profile* BalancyManager::GetProfile() const {
  return isProfileReady ? &LiveOps::Get().GetProfile() : nullptr;
}

// The edit works on a copy, which SetProfile then hands back to the service; changing the result
// of GetProfile is not possible, as it is const. Before the profile has arrived the edit is
// dropped, not queued.
void BalancyManager::EditProfile(const std::function<void(Profile&)>& edit) {
  if (!isProfileReady) return;
  Profile profile = *GetProfile();
  edit(profile);
  LiveOps::Get().SetProfile(profile);
}

void BalancyManager::UpdateProfiles() {
  LiveOps::Get().LoadProfile({this, &BalancyManager::OnProfileLoaded});
}

void BalancyManager::OnProfileLoaded() {
  // Must be set first: GetProfile returns null until then, and the routine started below
  // dereferences it.
  isProfileReady = true;
  purchaseService.PayProductsOnHold();
  for (const AbTestData& test : LiveOps::Get().AbTests()) TrackABTestData(test);
  StartRoutine(ReportNoAdsRoutine());
}

// Catches up on a right that was bought while the profile was out of reach.
Routine BalancyManager::ReportNoAdsRoutine() {
  // The store has to be up because the report below reads the product's currency and price from
  // it.
  co_await WaitUntil([] { return IAPManager::Instance()->IsInitialized(); });
  if (GetProfile()->payments.isNoAdsPurchased || !TibController::HasPermanentRemoveAds()) co_return;

  // The flag goes into the profile before the purchase is tracked, so the next load stops at the
  // check above and does not report it again.
  EditProfile([](Profile& profile) { profile.payments.isNoAdsPurchased = true; });
  const std::string id = ProductIdOf("bundle.remove.ads");
  const IAPManager& store = *IAPManager::Instance();
  purchaseService.TrackNonBalancyIAP(id, store.GetProductIsoCurrency(id),
                                     static_cast<float>(store.GetProductLocalizedPrice(id)));
}

void BalancyManager::ResetProfile(Callback<> onComplete) {
  hasInitialized = false;
  // Has to happen before the restart, because OnInitialized, which runs in its callback, reads
  // this flag to choose between granting the hours and resuming them.
  DeleteHasForceStartNoAds();
  LiveOps::Get().RestartProfile({this, [this, onComplete] {
                                   OnInitialized();
                                   onComplete();
                                   if (const auto news = NewsFeedController::Instance()) {
                                     news->RefreshCondition();
                                   }
                                 }});
  offerGroupService.UpdateOffers({});
  Alerts::Get().Show("Reset Profile", "Balancy profile has been reset!");
}

// The pointer leads into rewardUnnyIds, so it holds only as long as Configure adds no further
// entries.
const BalancyManager::RewardUnny* BalancyManager::GetRewardUnnyById(int id) const {
  const auto found = std::ranges::find(rewardUnnyIds, id, &RewardUnny::unnyId);
  return found == rewardUnnyIds.end() ? nullptr : &*found;
}

// The saved flag picks the branch: without it the first-time set-up runs, and with it the later
// one, in this session as well as the next.
void BalancyManager::InitializeStartNoAds() {
  StartNoAdsController& startNoAds = *StartNoAdsController::Instance();
  if (HasForceSetStartNoAds()) return startNoAds.SecondInitializeViaBalancy();
  startNoAds.FirstInitializeViaBalancy();
  // Written after the first-time set-up, so the flag is not stored if that set-up does not return.
  SecurePrefs::SetBool(PrefsHasForceSetStartNoAds, true);
}

bool BalancyManager::HasForceSetStartNoAds() const {
  return SecurePrefs::GetBool(PrefsHasForceSetStartNoAds);
}

void BalancyManager::DeleteHasForceStartNoAds() {
  SecurePrefs::DeleteKey(PrefsHasForceSetStartNoAds);
}

}  // namespace peel
