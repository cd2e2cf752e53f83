#include "collections/album/gacha_banner_special_item_ui.h"
#include "collections/album/gacha_card_collection_page.h"
#include "collections/album/gacha_equip_special_item_popup_ui_controller.h"
#include "collections/city/building_controller.h"
#include "collections/packs/gacha_pack.h"
#include "core/kit/element.h"
#include "core/save/remote_vars.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/routine/routines.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/books/book_cards_fixture.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/tabs/menu_page.h"
#include "shell/tib_controller.h"
#include "store/shop/shop_ui_controller.h"
#include "store/shop/shop_window_ui.h"
#include "support/player_test.h"
#include "support/screen_test.h"
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"
#include "tutorials/onboarding/on_boarding.h"
#include "tutorials/onboarding/overlays/interactable_overlay_ui.h"
#include "tutorials/onboarding/overlays/message_overlays.h"
#include "tutorials/onboarding/steps/card_pack_steps.h"
#include "tutorials/onboarding/steps/city_steps.h"
#include "tutorials/onboarding/steps/on_boarding_linear_level_progression.h"
#include "tutorials/onboarding/steps/special_item_steps.h"

namespace peel {
namespace {

// ---- The messages

class Messages : public GameTest {
 protected:
  void SetUp() override {
    overlay->onButtonOverlayClicked.Connect(overlay.Get(), [this] { ++clicks; });
    overlay->onHide.Connect(overlay.Get(), [this] { ++hides; });
    RunFrames();
  }

  Node& Button() const { return ui::PartOf(overlay->GetNode(), "buttonOverlay"); }
  void TapAnywhere() {
    Input::Get().QueuePress(ScreenRectOf(Button()).Center());
    Input::Get().QueueRelease();
    RunFrames(3);
  }

  Ref<StickerOverlayUI> overlay = BuildMessageOverlay(scene, MessageOverlay::LetsGetCards);
  int clicks = 0;
  int hides = 0;
};

TEST_F(Messages, AMessageTakesNoTapUntilItHasComeUpAndThenHidesOnATapAnywhere) {
  overlay->Show();
  TapAnywhere();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(overlay->IsShowing());

  RunSeconds(0.6);
  EXPECT_TRUE(IsShown(ui::PartOf(overlay->GetNode(), "goSticker")));
  EXPECT_TRUE(IsShown(ui::PartOf(overlay->GetNode(), "goBubble")));
  TapAnywhere();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(hides, 0);  // It fades first.
  RunSeconds(0.2);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(overlay->IsShowing());
  EXPECT_FALSE(IsShown(Button()));

  // It can come again, and its sticker pops in anew.
  overlay->Show();
  RunFrames();
  EXPECT_FALSE(IsShown(ui::PartOf(overlay->GetNode(), "goSticker")));
  RunSeconds(0.6);
  TapAnywhere();
  RunSeconds(0.2);
  EXPECT_EQ(hides, 2);
}

TEST_F(Messages, OneThatIsNotInteractableStaysUntilTheStepHidesItEvenHalfwayIn) {
  overlay->SetInteractable(false);
  overlay->Show();
  RunSeconds(0.5);
  TapAnywhere();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(overlay->IsShowing());
  EXPECT_TRUE(IsTappable(Button()) || !overlay->Interactable());
  overlay->InstantHide();
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(overlay->IsShowing());

  overlay->SetInteractable(true);
  overlay->Show();
  RunFrames();
  overlay->InstantHide();
  EXPECT_EQ(hides, 2);
  // The moment at which it would have opened to touches passes without bringing it back.
  RunSeconds(0.5);
  EXPECT_FALSE(IsShown(Button()));
  EXPECT_EQ(hides, 2);
}

// ---- The chain

/// A step whose answers the test sets. Played while due, it teaches until the test completes it.
class FakeStep : public OnBoarding {
 public:
  explicit FakeStep(std::string_view id) : OnBoarding(id) {}

  bool IsTimeToOnBoard() const override { return due; }
  bool IsSkipOnBoarding() const override { return skipped; }
  void Play() override {
    ++plays;
    OnBoarding::Play();
    if (!due || IsOnBoardingCompleted()) Complete();
  }
  void Finish() {
    SaveAsCompleted();
    Complete();
  }

  bool due = false;
  bool skipped = false;
  int plays = 0;
};

class Chain : public PlayerTest {
 protected:
  Chain() {
    LinearFtueOnBoardingManager::Steps chain;
    for (const char* id : {"test-step-a", "test-step-b", "test-step-c", "test-step-d"}) {
      FakeStep& step = scene.AddChild(id).Add<FakeStep>(id);
      steps.emplace_back(step);
      chain.onBoardings.emplace_back(step);
    }
    manager = scene.Add<LinearFtueOnBoardingManager>(chain);
  }

  FakeStep& Step(size_t index) const { return *steps.at(index); }

  std::vector<Ref<FakeStep>> steps;
  Ref<LinearFtueOnBoardingManager> manager;
};

TEST_F(Chain, OneStartWalksOnUntilAStepTeachesAndItsEndPlaysTheNext) {
  Step(0).SaveAsCompleted();
  Step(2).due = Step(3).due = true;
  manager->PlayCurrentOnBoarding();  // The first step that is not done, due or not.
  EXPECT_EQ(Step(0).plays, 0);
  EXPECT_EQ(Step(1).plays, 1);
  EXPECT_EQ(Step(2).plays, 1);
  EXPECT_EQ(Step(3).plays, 0);
  EXPECT_TRUE(manager->IsAnyOnBoardingRunning());
  EXPECT_EQ(manager->GetPlayableOnBoarding(), &Step(2));

  Step(2).Finish();
  EXPECT_EQ(Step(3).plays, 1);
  Step(3).Finish();  // The last one ends the walk.
  EXPECT_FALSE(manager->IsAnyOnBoardingRunning());
  EXPECT_FALSE(manager->IsAnyOnBoardingAvailable());
  EXPECT_EQ(manager->GetInCompleteOnBoarding(), &Step(1));

  FakeStep& stranger = scene.AddChild("stranger").Add<FakeStep>("test-step-stranger");
  manager->PlayOnBoardingAfter(stranger);
  EXPECT_EQ(manager->GetOnBoardingIndex(stranger), -1);
  EXPECT_EQ(Step(1).plays, 1);
}

TEST_F(Chain, ASkippedStepIsNeverPlayedNorCountedWhateverReachesIt) {
  Step(1).skipped = Step(2).skipped = true;
  Step(1).due = Step(2).due = Step(3).due = true;
  EXPECT_EQ(manager->GetInCompleteOnBoarding(), &Step(0));
  // From the step before them, from anywhere, and on its own while it runs.
  manager->PlayOnBoardingAfter(Step(0));
  EXPECT_EQ(Step(3).plays, 1);
  manager->ContinueOnBoarding();
  EXPECT_EQ(Step(3).plays, 2);
  EXPECT_EQ(Step(1).plays + Step(2).plays, 0);

  Step(3).Finish();
  Step(1).OnBoarding::Play();
  EXPECT_FALSE(manager->IsAnyOnBoardingRunning());
  EXPECT_FALSE(manager->IsAnyOnBoardingAvailable());
  EXPECT_FALSE(manager->GetPlayableOnBoarding());
}

// ---- Moving on along the chain of books

class LevelProgression : public BookCardsTest {
 protected:
  LevelProgression() { playsOnBoarding = true; }

  static constexpr std::string_view CityOn = R"("metaIntroMode": 0)";

  static bool IsDone() { return SecurePrefs::GetBool(OnBoardingLinearLevelProgression::PrefsID); }
  static bool IsInputOn() { return TibController::Instance()->IsInputEnabled(); }

  /// As after winning a book for the first time.
  static void WinFirstBook() {
    Win(LevelMode::Normal, 1);
    UserData::SetFlagAnimateNextLevel(1);
  }
};

TEST_F(LevelProgression, TheFirstMenuPastTheFirstBookHoldsInputWhileTheListMovesOn) {
  BootWith(CityOn);
  OpenMenu();
  EXPECT_FALSE(IsDone());  // At the first book there is nowhere to move.

  WinFirstBook();
  OpenMenu(0.1);
  EXPECT_FALSE(IsInputOn());
  EXPECT_FALSE(MenuSnapshots::CanShowPopupAtBeginning());
  RunSeconds(8);
  EXPECT_TRUE(IsDone());
  EXPECT_TRUE(IsInputOn());
  EXPECT_TRUE(MenuSnapshots::CanShowPopupAtBeginning());

  // Done once, for good.
  Win(LevelMode::Normal, 2);
  UserData::SetFlagAnimateNextLevel(2);
  OpenMenu(0.1);
  EXPECT_TRUE(IsInputOn());
}

TEST_F(LevelProgression, WithNothingToAnimateItIsDoneAtOnceAndLeavingHalfwayGivesInputBack) {
  BootWith(CityOn);
  Win(LevelMode::Normal, 1);
  UserData::SetFlagAnimateNextLevel(0);
  OpenMenu(0.1);
  EXPECT_TRUE(IsDone());
  EXPECT_TRUE(IsInputOn());

  SecurePrefs::DeleteKey(OnBoardingLinearLevelProgression::PrefsID);
  UserData::SetFlagAnimateNextLevel(1);
  OpenMenu(0.1);
  ASSERT_FALSE(IsInputOn());
  World::Get().UnloadScene(World::Get().ActiveScene().Name());
  RunFrames();
  EXPECT_TRUE(IsInputOn());
  EXPECT_FALSE(IsDone());
}

TEST_F(LevelProgression, WithTheCityOffTheStepIsSkipped) {
  BootWith(R"("metaIntroMode": 1)");
  WinFirstBook();
  OpenMenu(8);
  EXPECT_FALSE(IsDone());
  EXPECT_TRUE(IsInputOn());
}

}  // namespace
}  // namespace peel

namespace peel {
namespace {

// ---- The steps in the real menu

class MenuSteps : public BookCardsTest {
 protected:
  MenuSteps() { playsOnBoarding = true; }

  /// Taps the full-screen button of a step's message.
  void TapMessage(std::string_view step, std::string_view overlay) {
    Tap(ui::PartOf(ui::PartOf(Popup(step), overlay), "buttonOverlay"));
  }
  static bool IsDimmed(std::string_view step) {
    return IsShown(ui::PartOf(Popup(step), "canvasGroupOverlay"));
  }
};

TEST_F(MenuSteps, TheLargePackIsFreeOnlyWhileItsStepLasts) {
  BootWith("");
  SecurePrefs::SetBool(OnBoardingGachaCardCollection::PrefsID, true);
  OpenMenu(3);
  TapMessage("OnBoardingGetEpicPack", "LetsGetCardsOverlayUI");
  Tap(Menu().shopPageTabIndicator->GetNode());
  ASSERT_EQ(GachaPack::Large.keysPrice, 0);
  // A drag on the lifted card must not carry its button out of reach.
  EXPECT_FALSE(ShopUIController::Instance()->Window().Scroll().IsEnabled());

  // Leaving the menu before buying, the pack costs what it did.
  World::Get().UnloadScene(World::Get().ActiveScene().Name());
  RunFrames();
  EXPECT_EQ(GachaPack::Large.keysPrice, GachaPack::Large.defaultKeysPrice);
}

TEST_F(MenuSteps, AStartWhileTheSouvenirStepRunsIsIgnored) {
  BootWith("");
  SecurePrefs::SetBool(OnBoardingAssembleCards::PrefsID, true);
  OpenMenu(3);
  const Ref<OnBoarding> equip = LinearFtueOnBoardingManager::Instance()->EquipSouvenirOnBoarding();
  ASSERT_TRUE(IsShown(ui::PartOf(Popup("OnBoardingEquipSouvenir"), "iconHand")));
  const int running = Routines::Get().Count();
  // As the menu's own listener, the upgrade step and the chain all do after one collect.
  equip->Play();
  LinearFtueOnBoardingManager::PlayEquipSouvenirOnBoarding();
  EXPECT_EQ(Routines::Get().Count(), running);
}

TEST_F(MenuSteps, TheSouvenirStepLetsGoWhenItsPopupIsLeftBeforeTheHandComes) {
  BootWith("");
  Win(LevelMode::Normal, 1);  // The card tab opens.
  SecurePrefs::SetBool(OnBoardingGachaCardCollection::PrefsID, true);
  SecurePrefs::SetBool(OnBoardingAssembleCards::PrefsID, true);
  OpenMenu(3);
  Tap(Menu().gachaCardCollectionTabIndicator->GetNode());
  const auto* page =
      Menu().pageGachaCardCollection->GetNode().FindInChildren<GachaCardCollectionPage>();
  Tap(page->GachaBannerSpecialItemUI()->ButtonIconPlus()->GetNode(), 0.1);
  // As its banner's way to the shop does.
  GachaEquipSpecialItemPopupUIController::Instance()->Hide();
  RunSeconds(1);
  EXPECT_FALSE(IsDimmed("OnBoardingEquipSouvenir"));
  EXPECT_TRUE(IsTappable(Menu().shopPageTabIndicator->GetNode()));
}

TEST_F(MenuSteps, InTheGridLookTheCityStepEndsAtHomeRatherThanPointAtNoPlayButton) {
  BootWith(R"("premiumEnabled": 1, "permanentNoAdsEnabled": 1, "metaIntroMode": 0)");
  UserData::AddMoney(LinearFtueBuildingController::Instance()->FTUEStickerUpgradeCost());
  // As after the level's city button; the city greets the player first.
  MenuSnapshots::RedirectToBuildingPage();
  OpenMenu(8);
  ASSERT_EQ(MenuSnapshots::BookUILooksOnStart(), BookUILooks::NewOriginal);
  const Ref<BuildingController> city = BuildingController::Instance();
  Node& upgrade = OnBoardingMeta::UpgradeButtonOf(*city->FTUEStickerBuilding())->GetNode();
  ASSERT_TRUE(IsTappable(ui::PartOf(upgrade, "upgradeStickerUIBuilding")));
  Tap(ui::PartOf(upgrade, "upgradeStickerUIBuilding"));
  EXPECT_TRUE(OnBoardingMeta::IsCompleted());
  TapMessage("OnBoardingMeta", "FullyUpgradeBuildingOverlayUI");
  TapMessage("OnBoardingMeta", "LetsEarnMoneyOverlayUI");
  Tap(Menu().homePageTabIndicator->GetNode());
  // Leaving the city is reported like the step's other taps: once, remembered under its key.
  EXPECT_EQ(
      std::ranges::count_if(Journaled("analytics", "mission_abandoned"),
                            [](const JsonReader& d) { return d["mission_type"].Text() == "city"; }),
      1);
  EXPECT_TRUE(SecurePrefs::GetBool(OnBoardingMeta::PrefsTrackEnterHomeTab));

  EXPECT_FALSE(IsDimmed("OnBoardingMeta"));
  EXPECT_FALSE(LinearFtueOnBoardingManager::Instance()->IsAnyOnBoardingRunning());
  RunSeconds(2);
  // The popups of the menu's start were held until now.
  EXPECT_TRUE(MenuSnapshots::CanShowPopupAtBeginning());
}

}  // namespace
}  // namespace peel

namespace peel {
namespace {

// ---- The level's step towards the city

class LevelMoneyStep : public ScreenTest {
 protected:
  LevelMoneyStep() { playsOnBoarding = true; }

  static Node& Part(std::string_view name) { return ui::PartOf(World::Get().ActiveScene(), name); }
};

// Live-ops may turn the city on after the first level has laid out its buttons: the step still
// shows its message when the money comes, but has no city button to point at, and play goes on.
TEST_F(LevelMoneyStep, WithNoCityButtonToPointAtTheLevelPlaysOnOnceTheMessageIsTappedAway) {
  Launch(R"({"liveOps": {"gameConfiguration": {"metaIntroMode": 1}}})");
  // Until the level has laid out its buttons.
  for (int frame = 0; frame < 600 && (!GameController::Instance() || Game().CurrentLevel() == 0);
       ++frame) {
    RunFrames();
  }
  RunFrames(2);
  RemoteVars::ForceSet("metaIntroMode", 0);
  RunUntilUncovered();
  RunSeconds(1.5);
  ASSERT_FALSE(IsShown(Part("buttonCityNotification")));
  UserData::AddMoney(LinearFtueBuildingController::Instance()->FTUEStickerUpgradeCost());
  MoneyCurrencyUIController::UpdateAllUIInstances();
  RunSeconds(1);
  Node& message = ui::PartOf(Part("UseMoneyOverlayUI"), "buttonOverlay");
  ASSERT_TRUE(IsTappable(message));
  EXPECT_TRUE(Game().IsGamePaused());

  Tap(ScreenRectOf(message).Center());
  RunSeconds(1);
  EXPECT_TRUE(InGameOnBoardingMeta::IsCompleted());
  EXPECT_FALSE(IsShown(message));
  EXPECT_FALSE(Game().IsGamePaused());
  Place(TrayStickers().front());
}

}  // namespace
}  // namespace peel
