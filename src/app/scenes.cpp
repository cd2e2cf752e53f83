/*
 * Puts the game's scenes together from the features' Add functions. DefineScenes registers a
 * builder under each scene's name, for the world to run when that scene is loaded. Main comes up
 * in two steps: its registered builder makes only the splash, and LoadMain later adds the rest to
 * the same root. The ordinary level and the event levels share BuildGame, told apart by a null or
 * a set event pointer, while the advent tree has a builder of its own.
 */
#include "app/scenes.h"

#include "ads/ad_break/ad_break_controller.h"
#include "ads/blimp/blimp_controller.h"
#include "ads/idle/idle_interstitial_ad_controller.h"
#include "collections/album/album_scene.h"
#include "collections/cards_scene.h"
#include "collections/city/building_money_controller.h"
#include "collections/city/city_scene.h"
#include "collections/city/ui/city_screens.h"
#include "collections/offline/offline_earning_controller.h"
#include "collections/offline/offline_earning_popup_ui_controller.h"
#include "core/currency/currency_effect_controller.h"
#include "core/framework/scene_singleton.h"
#include "core/widgets/bubbles/ui_tooltip.h"
#include "devtools/devtools_scene.h"
#include "economy/free_prize/free_prize_scene.h"
#include "economy/keys/keypacks_offer_popup_ui.h"
#include "economy/keys/keys_convert_ui_controller.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/scene/world.h"
#include "events/advent/advent_announcement_popup_controller.h"
#include "events/advent/advent_tree_ui.h"
#include "events/advent/tree/advent_tree_scene.h"
#include "events/booster/daily_booster_popup_ui.h"
#include "events/daily/daily_challenge_ui_controller.h"
#include "events/daily_reward/daily_reward_scene.h"
#include "events/events_scene.h"
#include "events/popups/event_popups_scene.h"
#include "events/seasonal/event_level_scene.h"
#include "level_ui/capture/screen_capture_controller.h"
#include "level_ui/level_ui_scene.h"
#include "level_ui/popups/level_popups.h"
#include "level_ui/results/results_scene.h"
#include "menus/books/book_cards.h"
#include "menus/library/library_scene.h"
#include "menus/main/menu_view.h"
#include "menus/menu_scene.h"
#include "menus/settings/save_to_cloud_popup_confirmation_ui.h"
#include "menus/tabs/menu_page.h"
#include "online/leaderboards/popup/leaderboard_orvo_ui_controller.h"
#include "online/profile/profile_ui_controller.h"
#include "online/server_manager.h"
#include "online/weekly/weekly_scene.h"
#include "puzzle/downloads/download_controller.h"
#include "puzzle/level_scene.h"
#include "shell/scene_names.h"
#include "shell/shell_scene.h"
#include "store/collection_event/collection_event_scene.h"
#include "store/currency_packs/currency_packs_scene.h"
#include "store/currency_packs/soft_packs_in_shop.h"
#include "store/membership/membership_scene.h"
#include "store/news/news_feed_ui_controller.h"
#include "store/no_ads/no_ads_popups.h"
#include "store/no_ads/no_ads_scene.h"
#include "store/offer_group/offer_group_floating_button_activator.h"
#include "store/offers/popup_offer_bundle.h"
#include "store/store_scene.h"
#include "tutorials/onboarding/onboarding_scene.h"
#include "tutorials/tutorials_scene.h"

// Each feature adds its objects to a scene through one function. They wake in the order listed.
namespace peel {
namespace {

void BuildMain(Node& root, const JsonReader& config) {
  AddShellToMain(root, config);
  AddStoreToMain(root, config);
  AddSoftPacksToShop();
  AddNoAdsToMain(root);
  AddEventsToMain(root);
  AddCityMoneyToMain(root);
  AddCityEarlyToMain(root);
  AddBooksToMain(root);
  AddMenusToMain(root);
  AddOnline(root);
  AddDownloads(root);
  AddCardsToMain(root);
  AddOfflineEarningToMain(root);
  // Connects to LoadingController::Instance() as it wakes, so that controller has to be there by
  // then.
  IdleInterstitialAdController::AddTo(root);
  AddFreePrizeToMain(root, config["app"]["developerTools"].Bool());
  root.AddChild("ScreenCaptureController")
      .Add<ScreenCaptureController>(config["app"]["captureUsesRenderTexture"].Bool());
  if (config["app"]["developerTools"].Bool()) AddDevToolsToMain(root);
  // Stands last because it takes the root as it is now: an object added after this call would not
  // be among those it goes through.
  SceneSingletonBase::RegisterAllIn(root);
}

/// What floats above both the menu and the level.
void AddFloatingEffects(Node& root) {
  AddCurrencyEffects(root);
  AddRewardPopup(root);
  AddPackPopup(root);
  DailyBoosterPopupUI::AddTo(root);
  SaveToCloudPopupConfirmationUI::AddTo(root);
  root.AddChild("UITooltip").Add<UITooltip>();
}

void BuildMenu(Node& root, const JsonReader& config) {
  AddFloatingEffects(root);
  // Comes before the features below, many of which need the view it returns.
  const MenuView& view = AddMainMenu(root);
  AddNoAdsTimerToMenu(view);
  AddShopToMenu(root, view);
  AddBookCardsToMenu(root, view);
  AddLibraryToMenu(root, view, config);
  ProfileUIController::AddTo(root);
  AddCardAlbumToMenu(root, view);
  AddDailyChallengeToMenu(root, view.pageDailyChallenge->ContentPage());
  AddDailyRewardToMenu(root);
  AddCityToMenu(root, view.pageBuilding->GetNode());
  AddCityScreensToMenu(root, view);
  LeaderboardOrvoUIController::AddTo(root);
  OfflineEarningPopupUIController::AddTo(root);
  // The star multiplier button is left out in the menu; the level and the tree ask for it.
  AddFreePrizePopups(root, /*showStarMultiplierButton=*/false);
  KeypacksOfferPopupUI::AddTo(root);
  KeysConvertUIController::AddTo(root);
  AddPackConfirmations(root);
  AddMembershipPopupsToMenu(root);
  AddNoAdsPopups(root);
  AddEventPopupsToMenu(root, view);
  NewsFeedUIController::AddTo(root);
  // Goes into the view's own node for floating buttons, not the scene root.
  OfferGroupFloatingButtonActivator::AddTo(*view.goNewFloatingButtons);
  AdventAnnouncementPopupController::AddTo(root);
  AddCollectionEventPopupsToMenu(root);
  AddWeeklyToMenu(root);
  AddOnBoardingToMenu(root);
  SceneSingletonBase::RegisterAllIn(root);
}

/// The ordinary level, or an event's.
void BuildGame(Node& root, const EventLevelScene* event = nullptr) {
  AddFloatingEffects(root);
  // If one arm of a conditional is void the other must be too, hence the cast on AddLevelTo's
  // result.
  event ? AddEventLevelTo(root, *event) : void(AddLevelTo(root));
  AddHudToLevel(root);
  if (event) AddEventInterfaceTo(root, *event);
  // Event levels go without the tutorials and the onboarding.
  if (!event) {
    AddTutorialsToLevel(root);
    AddOnBoardingToLevel(root);
  }
  AddShopToLevel(root);
  AddPopupsToLevel(root);
  AddResultsToLevel(root);
  // IdleInterstitialAdController::ShowInLevel looks this controller up; without it an idle player
  // in a level gets no ad, only a new try each second.
  AdBreakController::AddTo(root);
  BlimpController::AddTo(root);
  AddFreePrizePopups(root, /*showStarMultiplierButton=*/true);
  AddCollectionUnlockPopups(root);
  AddPackConfirmations(root);
  AddMembershipPopupsToLevel(root);
  AddNoAdsPopups(root);
  PopupOfferBundle::AddTo(root);
  AddCollectionEventPopupsToLevel(root);
  AddWeeklyToLevel(root);
}

/// The advent tree: a level without results, whose tray holds the calendar's ornaments.
void BuildTree(Node& root) {
  AddFloatingEffects(root);
  // Stands where BuildGame adds the level, with the HUD following in the same way.
  AddAdventTreeTo(root);
  AddHudToLevel(root);
  AddAdventUIToTree(root);
  AdBreakController::AddTo(root);
  AddShopToLevel(root);
  AddPopupsToLevel(root);
  AddFreePrizePopups(root, /*showStarMultiplierButton=*/true);
  AddNoAdsPopups(root);
}

}  // namespace

void DefineScenes(const JsonReader& config) {
  World& world = World::Get();
  // Main gets no more than the splash here, so the first frame does not wait for the other
  // features, which LoadMain adds.
  world.DefineScene(scenes::Main, AddSplashToMain);
  // The configuration is captured by value, since the builder outlives this call and may run again
  // at a later load of the menu.
  world.DefineScene(scenes::Menu, [config](Node& root) { BuildMenu(root, config); });
  world.DefineScene(scenes::Game, [](Node& root) { BuildGame(root); });
  world.DefineScene(scenes::GameTree, BuildTree);
  for (const EventLevelScene& scene : ReadEventLevelScenes()) {
    // The lambda keeps its own copy of the scene, and BuildGame gets a pointer to that copy;
    // capturing the loop's reference would leave it dangling once the list is gone.
    world.DefineScene(scene.name, [scene](Node& root) { BuildGame(root, &scene); });
  }
}

void LoadSplash() {
  World& world = World::Get();
  // Game::ShowSplash may have loaded Main already, and LoadMain calls this too; the test keeps the
  // scene from being loaded twice.
  if (!world.IsSceneLoaded(scenes::Main)) world.LoadScene(scenes::Main);
}

void LoadMain(const JsonReader& config) {
  LoadSplash();
  // A named local, so the batch lasts until BuildMain has returned; a temporary would end on this
  // line.
  const World::Batch batch;
  BuildMain(*World::Get().FindScene(scenes::Main), config);
}

}  // namespace peel
