#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"
#include "engine/routine/task.h"
#include "engine/tween/tween.h"

namespace peel {

class BuildingWelcomePanelController;
class Button;
class CanvasGroup;
class ParticleSystem;
class Slider;
class StickerBuilding;
class Text;
struct MenuView;

/// The overlay of the City tab: the city's title, how far it is built, the badges, the counters,
/// the download panel while its book is not ready, the coming-soon banner after the last city,
/// and the greeting of a new city. Every purchase flies a badge from its building to the counter.
class BuildingUIController : public SceneSingleton<BuildingUIController> {
 public:
  static constexpr std::string_view PrefsHasShownBuildingWelcomePanel =
      "prefs_has_shown_building_welcome_panel";

  struct View {
    Ref<Node> page;
    /// The title and the progress panel.
    Ref<Node> rectHeader;
    Ref<Text> titleText;
    Ref<Node> rectProgression;
    Ref<Slider> progressionImageFill;
    Ref<Text> progressionText;
    Ref<Node> rectBuildingUI;
    Ref<Node> rectBadge;
    Ref<Node> rectBadgeIcon;
    /// Sparks on the badge counter as a badge lands.
    Ref<ParticleSystem> badgeSparkParticle;
    Ref<Text> badgeText;
    Ref<Node> buildingPanelCurrency;
    Ref<Node> moneyCurrencyUI;
    Ref<Node> keyCurrencyUI;
    Ref<Button> tutorialInfoButton;
    /// Both open the leaderboard.
    Ref<Button> floatingLeaderboardButton, badgeButton;
    Ref<Node> rectDownload;
    Ref<CanvasGroup> textDownloadPreparing;
    Ref<Text> textDownloadPercent;
    Ref<Slider> sliderDownloadProgress;
    Ref<Node> rectComingsoon;
    Ref<CanvasGroup> comingSoonGroup;
    Ref<BuildingWelcomePanelController> buildingWelcomePanelController;
  };

  /// Builds the overlay on the City page and the city's counters in the menu's top bar.
  static void AddTo(Node& root, const MenuView& menu);
  explicit BuildingUIController(View view) : view(view) {}

  static void ResetHasShownBuildingWelcomePanel();
  /// Draws the counters above the city's money shop.
  void SetSortOrderBuildingPanelCurrencyCanvas(int order);
  void ResetSortOrderBuildingPanelCurrencyCanvas();

  bool CanShowWelcomePanel() const { return canShowWelcomePanel; }
  Ref<BuildingWelcomePanelController> BuildingWelcomePanel() const {
    return view.buildingWelcomePanelController;
  }
  Ref<Node> MoneyCurrencyUI() const { return view.moneyCurrencyUI; }
  int64_t ShownBadgeAmount() const { return badgeAmount; }

  /// Raised with the result of every welcome check.
  Signal<bool> OnCheckHasShownWelcomePanel;

 private:
  void OnWake() override;
  void Update() override;

  Routine StartCityRoutine();
  void AddListeners();
  void UpdateGiftProgressionUI();
  void ShowDownloadProgress();
  void HideDownloadProgress();
  void SpawnBadge(StickerBuilding& building);
  Ref<Node> TakeBadge();
  void StopBadgeSpark();
  /// Unless the city shop shows.
  void ShowLeaderboard();
  void OnBadgeLanded();
  void SetBadgeText();
  void CheckHasShownWelcomePanel();
  void ShowComingSoon();
  Routine ResetSortOrderWhenActive();

  View view;
  bool canShowWelcomePanel = false;
  bool hasAddedListeners = false;
  int maxUpgradesSumCount = 0;
  int64_t badgeAmount = 0;
  Vec2 comingSoonInitPos{0};
  /// What the download panel shows, so that it is written only when it changes.
  int shownPercent = -1;
  bool isPreparing = false;
  Tween sequencePreparingDownload;
  /// Flying badges that have landed, kept shrunk to nothing for the next purchase: building and
  /// destroying one would have every canvas gather its contents again on those frames.
  std::vector<Ref<Node>> idleBadges;
};

/// "0 / 25": purchases and upgrades done, out of those in the city.
std::string ProgressionText(int done, int total);
float ProgressionFill(int done, int total);
/// The percentage of a download, its halves rounded to the even neighbour.
int DownloadPercent(float progress);

}  // namespace peel
