/*
 * Builds the City tab's overlay and its top-bar counters, then drives them from the city's state.
 * AddTo fills one View from both trees and hands it to the component; OnWake then starts
 * StartCityRoutine, which shows download progress frame by frame until the city is ready. After
 * that the work is event-driven: an upgrade refreshes the progress bar and flies a badge, and
 * selecting the page rechecks the greeting. A level reload runs the same routine again, so its
 * steps have to be repeatable. The badge number on screen is a separate count that catches up with
 * the saved one as badges land.
 */
#include "collections/city/ui/building_ui_controller.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include <fmt/format.h>

#include "collections/city/book_building.h"
#include "collections/city/building_controller.h"
#include "collections/city/ui/building_reward_popup_ui_controller.h"
#include "collections/city/ui/building_shop_popup_ui_controller.h"
#include "collections/city/ui/building_tutorial_popup_info_ui_controller.h"
#include "collections/city/ui/building_welcome_panel_controller.h"
#include "collections/gacha_collections_controller.h"
#include "core/audio/audio_manager.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "core/util/number_format.h"
#include "core/widgets/text/text_character_scale.h"
#include "core/widgets/text/warp_text.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_graphics.h"
#include "engine/tween/tweens.h"
#include "menus/main/menu_snapshots.h"
#include "menus/main/menu_view.h"
#include "menus/tabs/menu_page.h"
#include "online/leaderboards/popup/leaderboard_orvo_ui_controller.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/application/feature_flags.h"

namespace peel {
namespace {

constexpr std::string_view SfxBadge = "badge";
// How far below its resting place the coming-soon banner starts before it slides up.
constexpr float ComingSoonRise = 400;
constexpr float BadgeSparkRadius = 90;

// Null until the city controller exists, so code that can run before the city is ready has to
// check it.
Ref<BuildingController> City() { return BuildingController::Instance(); }

// A reward popup that does not exist counts as not showing.
bool IsGiftShowing() {
  const auto gift = BuildingRewardPopupUIController::Instance();
  return gift && gift->IsShowing();
}

// The gate for everything that dereferences City() unchecked: StartCityRoutine gets past its loop
// only when this holds.
bool IsCityReady() {
  const auto city = City();
  return city && city->IsLevelReady();
}

ui::Element ProgressPanel(BuildingUIController::View& view) {
  using namespace ui;
  return Pill({Icon("cityscape", IconSize::Small),
               ProgressBar("progressionImageFill", 0, tone::Green)
                   .Width(360)
                   .Into(view.progressionImageFill),
               Line("0 / 0", style::Body).Name("progressionText").Into(view.progressionText)},
              palette::Paper)
      .Name("rectProgression")
      .Gap(space::Small)
      .Into(view.rectProgression);
}

// Starts hidden; ShowDownloadProgress and HideDownloadProgress swap it with the header. The
// preparing line has its own CanvasGroup so that it can pulse while the bar and the percentage
// stay steady.
ui::Element DownloadPanel(BuildingUIController::View& view) {
  using namespace ui;
  return Card({Icon("construction", IconSize::Large),
               Body("Preparing your city...")
                   .Name("textDownloadPreparing")
                   .Add<CanvasGroup>()
                   .Into(view.textDownloadPreparing),
               ProgressBar("sliderDownloadProgress", 0, tone::Sky)
                   .Width(480)
                   .Into(view.sliderDownloadProgress),
               Heading("0%").Name("textDownloadPercent").Into(view.textDownloadPercent)})
      .Name("rectDownload")
      .Gap(space::Small)
      .CenteredAt(anchor::Center)
      .Hidden()
      .Into(view.rectDownload);
}

ui::Element ComingSoon(BuildingUIController::View& view) {
  using namespace ui;
  return Pill({Icon("construction", IconSize::Medium),
               LightLabel("More cities coming soon!", style::Body)},
              palette::Plum)
      .Name("rectComingsoon")
      .Gap(space::Small)
      .Add<CanvasGroup>()
      .Into(view.comingSoonGroup)
      .CenteredAt(anchor::Bottom, {0, space::Large * 2})
      .Hidden()
      .Into(view.rectComingsoon);
}

// Ribbon, title and board card each get a CanvasGroup to fade and a node to move, because the
// greeting brings them in at different times. The title stays empty until
// BuildingWelcomePanelController::Show sets it.
ui::Element WelcomePanel(BuildingWelcomePanelController::View& panel) {
  using namespace ui;
  return Stack{
      Column{Ribbon("Welcome to", tone::Orange)
                 .Name("rectRibbon")
                 .Add<CanvasGroup>()
                 .Into(panel.canvasGroupRibbon)
                 .Into(panel.rectRibbon),
             // The curve lifts the title's ends: room for them below the ribbon.
             Element("titleGap").Size(0, 0),
             Stack{LightLabel("", style::Display)
                       .Name("textTitle")
                       .Add<TextCharacterScale>()
                       .Add<WarpText>()
                       .Into(panel.textTitle)
                       .Into(panel.textCharacterScale)
                       .Into(panel.textWarp)}
                 .Name("rectText")
                 .Add<CanvasGroup>()
                 .Into(panel.canvasGroupText)
                 .Into(panel.rectText),
             Card({Icon("flower-playing-cards", IconSize::Large),
                   Body("A new card board is unlocked!")})
                 .Name("rectUnlockedBoard")
                 .Add<CanvasGroup>()
                 .Into(panel.canvasGroupUnlockedBoard)
                 .Into(panel.rectUnlockedBoard)}
          .Gap(space::Large)
          .CenteredAt(anchor::Center),
  }
      .Name("buildingWelcomePanel")
      .Fill()
      .Hidden()
      .Into(panel.rectWindow);
}

}  // namespace

std::string ProgressionText(int done, int total) { return fmt::format("{} / {}", done, total); }

// Share of the upgrades done, kept within 0 to 1: 5 of 25 gives 0.2, and 30 of 25 gives 1. A total
// of 0, the value before a city has been read, gives an empty bar instead of a division by zero.
float ProgressionFill(int done, int total) {
  if (total == 0) return 0;
  return std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f);
}

// Turns a 0 to 1 progress into a whole percentage: 0.125 is 12.5 and becomes 12, while 0.375 is
// 37.5 and becomes 38.
int DownloadPercent(float progress) {
  // The default rounding takes a half to the even neighbour.
  return static_cast<int>(std::nearbyint(progress * 100.0f));
}

void BuildingUIController::AddTo(Node& root, const MenuView& menu) {
  using namespace ui;
  (void)root;
  // Both trees below write their nodes into this local, so both must be built before it is copied
  // into the component at the end.
  View view;
  view.page = menu.pageBuilding->GetNode();
  BuildingWelcomePanelController::View panel;
  const Element overlay = Stack{Column{Ribbon("", tone::Sky).Name("titleText"), ProgressPanel(view)}
                                    .Gap(space::Small)
                                    .Name("rectHeader")
                                    .At(anchor::Top, {0, -space::Medium})
                                    .Hidden()
                                    .Into(view.rectHeader),
                                DownloadPanel(view), ComingSoon(view), WelcomePanel(panel),
                                Element("rectBuildingUI").Fill().Into(view.rectBuildingUI)}
                              .Name("BuildingUI")
                              .Fill();
  Node& overlayNode = overlay.Build(*view.page);
  // Found by node name, so the ribbon's name above and this lookup have to change together. The
  // same goes for the welcome panel below.
  view.titleText = PartOf(PartOf(overlayNode, "titleText"), "label").Get<Text>();

  const Element counters =
      Row{SymbolButton("tutorialInfoButton", "info").Into(view.tutorialInfoButton),
          Tappable("badgeButton", Counter("rectBadge", "sports-medal").Do([&view](Node& node) {
            // The spark burst hangs under the counter's icon, which exists only once the counter
            // is built; hence a callback on the built node.
            view.rectBadgeIcon = PartOf(node, "icon");
            view.badgeText = PartOf(node, "label").Get<Text>();
            view.badgeSparkParticle = SparkleBurst(BadgeSparkRadius)
                                          .Name("badgeSparkParticle")
                                          .Build(*view.rectBadgeIcon)
                                          .Get<ParticleSystem>();
          }))
              .Into(view.rectBadge)
              .Into(view.badgeButton),
          KeyCounter().Hidden().Into(view.keyCurrencyUI), MoneyCounter().Into(view.moneyCurrencyUI)}
          .Name("buildingPanelCurrency")
          .At(anchor::Right, {-space::Medium, 0})
          .Into(view.buildingPanelCurrency);
  counters.Build(*menu.buildingUI);
  // The search includes inactive nodes, so the button is found even if the menu has it hidden at
  // this moment.
  view.floatingLeaderboardButton =
      menu.floatingLeaderboardButton->FindInChildren<Button>(Search::IncludeInactive);

  Node& panelNode = PartOf(overlayNode, "buildingWelcomePanel");
  view.buildingWelcomePanelController = panelNode.Add<BuildingWelcomePanelController>(panel);
  overlayNode.Add<BuildingUIController>(view);
}

// One flag serves all cities. Clearing it when a city's reward is claimed is what lets the next
// city greet the player.
void BuildingUIController::ResetHasShownBuildingWelcomePanel() {
  SecurePrefs::SetBool(PrefsHasShownBuildingWelcomePanel, false);
}

void BuildingUIController::OnWake() {
  view.keyCurrencyUI->SetActive(false);
  // The banner's resting place has to be read before ShowComingSoon moves it, as both ends of the
  // slide are measured from it.
  comingSoonInitPos = view.rectComingsoon->AnchoredPosition();
  view.rectComingsoon->SetActive(false);
  StopBadgeSpark();
  for (const Ref<Button>& button : {view.floatingLeaderboardButton, view.badgeButton}) {
    button->onClick.Connect(this, &BuildingUIController::ShowLeaderboard);
  }
  // Without the city at start, the download panel never opens and no city listeners are connected;
  // the leaderboard buttons above work either way.
  if (!MenuSnapshots::IsCityEnabledOnStart()) return;
  StartRoutine(StartCityRoutine());
}

// Runs at wake and again on every level reload. It waits for the city, then reads that city's
// totals and title, and ends with the welcome check.
Routine BuildingUIController::StartCityRoutine() {
  badgeAmount = UserData::Badges();
  SetBadgeText();
  // Polls once a frame, since the controller itself may not exist yet. Nothing below this loop may
  // move above it: City() is dereferenced there without a check.
  while (!IsCityReady()) {
    ShowDownloadProgress();
    co_await NextFrame();
  }
  // The book is added to the page as it loads: this overlay stays above it.
  GetNode().SetAsLastSibling();
  StopBadgeSpark();
  // Builds one badge ahead of time, so that the first purchase finds it ready. The badge starts at
  // scale 0 and stays unseen until it flies.
  if (idleBadges.empty()) idleBadges.push_back(TakeBadge());
  const BuildingController& city = *City();
  // Has to be set before UpdateGiftProgressionUI, which divides by it; after a reload it would
  // still hold the previous city's total.
  maxUpgradesSumCount = city.StickerUpgradesMaxSumCount();
  view.titleText->SetText(city.Metadata() ? city.Metadata()->title : std::string());
  HideDownloadProgress();
  UpdateGiftProgressionUI();
  AddListeners();
  CheckHasShownWelcomePanel();
}

void BuildingUIController::AddListeners() {
  // A level reload comes through here again. Connecting twice would spawn two badges for each
  // upgrade and start the city routine twice on the next reload.
  if (std::exchange(hasAddedListeners, true)) return;
  BuildingController& city = *City();
  if (const auto shop = BuildingShopPopupUIController::Instance()) {
    // While the shop is open the key counter takes the place of the badge counter; closing it
    // swaps them back.
    shop->OnShopOpened.Connect(this, [this] {
      view.keyCurrencyUI->SetActive(true);
      view.rectBadge->SetActive(false);
    });
    shop->OnShopClosed.Connect(this, [this] {
      view.keyCurrencyUI->SetActive(false);
      view.rectBadge->SetActive(true);
    });
  }
  city.OnStickerUpgrade.Connect(this, [this](StickerBuilding& building) {
    UpdateGiftProgressionUI();
    SpawnBadge(building);
  });
  city.OnLevelReload.Connect(this, [this] { StartRoutine(StartCityRoutine()); });
  city.OnRewardClaimed.Connect(this, [] { ResetHasShownBuildingWelcomePanel(); });
  view.tutorialInfoButton->onClick.Connect(this, [] {
    if (const auto info = BuildingTutorialPopupInfoUIController::Instance()) info->Show();
  });
  if (const Ref<MenuPage> page = view.page->Find<MenuPage>()) {
    // Takes the saved badge total at once, even if badges are still in flight; OnBadgeLanded's cap
    // keeps those from being counted twice. The greeting is checked again here because it requires
    // the page to be selected, which may not have been so when the city became ready.
    page->onSelected.Connect(this, [this] {
      badgeAmount = UserData::Badges();
      SetBadgeText();
      CheckHasShownWelcomePanel();
    });
  }
}

void BuildingUIController::ShowLeaderboard() {
  const auto shop = BuildingShopPopupUIController::Instance();
  if (shop && shop->IsShowing()) return;
  if (const auto board = LeaderboardOrvoUIController::Instance()) board->Show();
}

// Tests each frame whether the last city is finished. Once the banner is active the test stops, so
// its entry animation is not restarted.
void BuildingUIController::Update() {
  if (!view.rectComingsoon->IsActive()) ShowComingSoon();
}

void BuildingUIController::ShowComingSoon() {
  const auto city = City();
  // The banner waits until every available city is complete, the current reward is claimed and the
  // gift popup has closed, so that it does not appear during the reward.
  if (!city || !city->IsLevelReady() || !city->HasCompletedAllAvailableLevel() ||
      !city->HasClaimCurrentLevelReward() || IsGiftShowing()) {
    return;
  }
  view.rectComingsoon->SetActive(true);
  TweenFade(view.comingSoonGroup, 1, 0.4f).From(0).Unscaled();
  view.rectComingsoon->SetAnchoredPosition(comingSoonInitPos - Vec2(0, ComingSoonRise));
  TweenAnchoredMove(view.rectComingsoon, comingSoonInitPos, 0.4f)
      .Ease(Ease::OutBack, 0.25f)
      .Unscaled();
}

// Needs a ready city, as City() is not checked; both callers run after StartCityRoutine's wait.
void BuildingUIController::UpdateGiftProgressionUI() {
  const int done = City()->StickerUpgradesSumCount();
  view.progressionImageFill->SetValue(ProgressionFill(done, maxUpgradesSumCount));
  view.progressionText->SetText(ProgressionText(done, maxUpgradesSumCount));
}

// Called every frame of the wait, so the text is written only on a change and the pulse is started
// only once.
void BuildingUIController::ShowDownloadProgress() {
  view.rectHeader->SetActive(false);
  view.rectDownload->SetActive(true);
  const auto city = City();
  const auto downloads = DownloadController::Instance();
  const int level = city ? static_cast<int>(city->CurrentLevel()) : 1;
  // Progress counts as full when the book is already cached or there is no download controller:
  // the panel then reads 100% while the city finishes loading.
  float progress = 1;
  if (downloads && !downloads->HasBeenCached(LevelMode::Building, level)) {
    progress = downloads->GetDownloadProgress(LevelMode::Building, level);
  }
  const int percent = DownloadPercent(progress);
  // Compares whole percentages, so the slider also moves in steps: 0.421 and 0.424 both give 42
  // and cause one write. The initial -1 matches no real percentage, which makes the first call
  // write.
  if (percent != shownPercent) {
    shownPercent = percent;
    view.textDownloadPercent->SetText(fmt::format("{}%", percent));
    view.sliderDownloadProgress->SetValue(progress);
  }
  if (std::exchange(isPreparing, true)) return;
  // One pulse lasts 2.75 seconds: fade in until 0.75, hold until 1.25, fade out until 2, then a
  // pause of 0.75. It repeats until HideDownloadProgress kills it.
  sequencePreparingDownload =
      MakeSequence(this)
          .Insert(0, TweenFade(view.textDownloadPreparing, 1, 0.75f).From(0).Ease(Ease::InQuint))
          .Insert(1.25f, TweenFade(view.textDownloadPreparing, 0, 0.75f).Ease(Ease::OutQuint))
          .AppendInterval(0.75f)
          .Loops(-1)
          .Unscaled();
}

void BuildingUIController::HideDownloadProgress() {
  view.rectDownload->SetActive(false);
  view.rectHeader->SetActive(true);
  view.rectProgression->SetActive(true);
  if (std::exchange(isPreparing, false)) sequencePreparingDownload.Kill();
  // Forgets the last percentage, so that the next wait, after a level reload, writes its first
  // value even if it is the same number.
  shownPercent = -1;
}

void BuildingUIController::StopBadgeSpark() {
  view.badgeSparkParticle->Stop();
  view.badgeSparkParticle->Clear();
}

// Hands out the most recently landed badge. If that node has since been destroyed, its entry is
// dropped and a new badge is built, as happens when all the others are still flying.
Ref<Node> BuildingUIController::TakeBadge() {
  if (!idleBadges.empty()) {
    const Ref<Node> badge = idleBadges.back();
    idleBadges.pop_back();
    if (badge) return badge;
  }
  Node& badge = ui::Icon("sports-medal", ui::IconSize::Medium)
                    .Name("badgeParticle")
                    .Build(*view.rectBuildingUI);
  badge.SetScale(0);
  return Ref(badge);
}

// Each purchase takes its own badge, so several can fly at once. The badge pops up at the building
// in a quarter of a second while its one-second flight to the counter is already under way.
void BuildingUIController::SpawnBadge(StickerBuilding& building) {
  Node& badge = *TakeBadge();
  badge.SetWorldPosition(building.GetNode().WorldPosition());
  badge.SetScale(0);
  TweenScale(badge, Vec2(1, 1.3f), 0.25f).Ease(Ease::OutBack, 2).Unscaled();
  TweenMove(badge, view.rectBadgeIcon->WorldPosition(), 1)
      .Ease(Ease::InOutQuint)
      .Unscaled()
      .OnComplete([this, target = Ref(badge)] {
        // The landing is counted before the node is checked, so the counter moves on even if the
        // badge was destroyed on the way.
        OnBadgeLanded();
        if (!target) return;
        target->SetScale(0);
        idleBadges.push_back(target);
      })
      .Owner(this);
}

void BuildingUIController::OnBadgeLanded() {
  Node& icon = *view.rectBadgeIcon;
  // Badges can land while the icon is still punching from the previous one. Starting from scale 1
  // each time keeps the punches from adding up.
  icon.SetScale(1);
  PunchScale(icon, 0.15f, 0.2f, {.vibrato = 10, .elasticity = 1})
      .Unscaled()
      .OnComplete([this] {
        view.rectBadgeIcon->SetScale(1);
        // Counts up one per landing and never past the saved total. With 7 shown and 9 saved, two
        // landings give 8 and 9, and a third leaves it at 9.
        if (badgeAmount < UserData::Badges()) ++badgeAmount;
        SetBadgeText();
      })
      .Owner(this);
  view.badgeSparkParticle->Restart();
  AudioManager::Instance()->Play(SfxBadge);
}

void BuildingUIController::SetBadgeText() {
  view.badgeText->SetText(Utils::FormatNumber(badgeAmount).Joined());
}

// Greets when the linear first-time flow is on, the city has no upgrades yet, its page is selected
// and the flag is not set. The result is kept for CanShowWelcomePanel until the next check.
void BuildingUIController::CheckHasShownWelcomePanel() {
  const auto city = City();
  const Ref<MenuPage> page = view.page->Find<MenuPage>();
  canShowWelcomePanel = MenuSnapshots::IsLinearFTUEEnabledOnStart() && city &&
                        city->StickerUpgradesSumCount() <= 0 && page && page->IsSelected() &&
                        !SecurePrefs::GetBool(PrefsHasShownBuildingWelcomePanel);
  // Raised for both results and before the panel opens, so a listener that needs to know whether
  // the panel is on screen cannot ask it yet.
  OnCheckHasShownWelcomePanel.Raise(canShowWelcomePanel);
  if (!canShowWelcomePanel) return;
  const int64_t level = city->CurrentLevel();
  const GachaCollectionsController& cards = *GachaCollectionsController::Instance();
  int64_t cardLevel = level;
  // With linear progression the cards are filed under the set's own level: if the set for city 3
  // has linearLevel 5, the collected checks use 5. A city without a set falls back to its own
  // number.
  if (FeatureFlags::IsUseLinerLevelProgressionGacha()) {
    const auto& sets = cards.GachaConfigDict();
    const auto set = sets.find(level);
    cardLevel = set != sets.end() ? set->second->linearLevel : level;
  }
  // The board is announced as new only from the second city on, and only while none of its cards
  // has been collected; the early gacha intro never announces it.
  const bool hideBoard = level == 1 || cards.IsSpecialItemCollected(cardLevel) ||
                         cards.IsAnyCardCollected(cardLevel) ||
                         MenuSnapshots::MetaIntroModeOnStart() == MetaIntroMode::GachaEarly;
  BuildingWelcomePanelController& panel = *view.buildingWelcomePanelController;
  // Must come before Show, which reads this choice while it builds its sequence.
  hideBoard ? panel.HideBoardUnlocked() : panel.ShowBoardUnlocked();
  panel.Show(city->Metadata() ? city->Metadata()->title : std::string());
  // Set as soon as the greeting starts, not when it ends, so leaving the page and returning does
  // not replay it.
  SecurePrefs::SetBool(PrefsHasShownBuildingWelcomePanel, true);
}

void BuildingUIController::SetSortOrderBuildingPanelCurrencyCanvas(int order) {
  Canvas::Lift(*view.buildingPanelCurrency, order);
  // The counters are lifted to be read above a popup; the info button would open beneath it.
  view.tutorialInfoButton->SetInteractable(false);
}

// The info button comes back at once, but lowering the counters is put off while their panel is
// inactive.
void BuildingUIController::ResetSortOrderBuildingPanelCurrencyCanvas() {
  view.tutorialInfoButton->SetInteractable(true);
  if (view.buildingPanelCurrency->IsActiveInHierarchy()) {
    return Canvas::Lower(*view.buildingPanelCurrency);
  }
  StartRoutine(ResetSortOrderWhenActive());
}

Routine BuildingUIController::ResetSortOrderWhenActive() {
  co_await WaitUntil([this] { return view.buildingPanelCurrency->IsActiveInHierarchy(); });
  Canvas::Lower(*view.buildingPanelCurrency);
}

void AddCityScreenToMenu(Node& root, const MenuView& menu) {
  BuildingUIController::AddTo(root, menu);
}

}  // namespace peel
