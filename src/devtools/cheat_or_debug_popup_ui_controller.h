#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/routine/routines.h"

namespace peel {

class Button;
class Dropdown;
class LogTap;
class Text;
class TextField;
namespace ui {
class PopupFrame;
class TabStrip;
}  // namespace ui

/// The developers' panel in "Main": it forces remote variables, grants currencies, drives the
/// live-ops service and reads its state. Only a configuration with developer tools holds one.
class CheatOrDebugPopupUIController : public SceneSingleton<CheatOrDebugPopupUIController> {
 public:
  /// A remote variable that a force-set takes from a field of the panel.
  struct ForcedField {
    std::string name;
    std::string_view remoteVar;
    /// Set when the field holds no whole number; with none, the variable is left alone.
    std::optional<int64_t> fallback;
    /// An event's start or end holds unix seconds; every other variable is read as an int, so a
    /// number beyond one counts as no number.
    bool isUnixTime = false;
  };

  /// One force-set: the variables that its fields fill, and the event that reads them.
  struct ForceSetRow {
    std::string name;
    std::string label;
    std::vector<ForcedField> fields;
    std::optional<LevelEventType> event;
    bool setsUpNoAdsBundle = false;
  };

  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<ui::TabStrip> tabStrip;
    std::vector<Ref<Node>> pages;
    Ref<Node> debuggerCanvas;
    Ref<Node> groupLinearCheats;
    Ref<Node> groupSpreadPaint;
    Ref<Text> textNoAdsStatus;
    Ref<Text> textDebuggerStatus;
    Ref<Text> textBalancyIsNoAdsPurchased;
    Ref<Text> textBalancyLevelCount;
    Ref<Text> textBalancySessionCount;
    Ref<Text> textActiveABExperiment;
    Ref<Text> textBalancyCollectionEventBalance;
    Ref<Text> textListOfClaimedPurchaseStoreItem;
    Ref<Text> textServerDate;
    Ref<Text> textMembershipTimers;
    Ref<Text> textDebugConsole;
    Ref<Dropdown> dropdownTLEBundleName;
    Ref<Dropdown> dropdownMetaIntroMode;
    Ref<TextField> inputFieldCompleteLinearBooks;
  };

  static void AddTo(Node& root);
  explicit CheatOrDebugPopupUIController(View view);
  ~CheatOrDebugPopupUIController() override;

  void Show();
  void Hide();
  bool IsShowing() const { return isShowing; }
  /// Live-ops is up, or has given up: the remote-variable switches act from now on.
  bool IsInitialized() const { return isInitialized; }

  // What the live-ops manager's queries write.
  void SetTextBalancyIsNoAdsPurchased(bool isPurchased);
  void SetTextBalancyLevelCount(int level);
  void SetTextBalancySessionCount(int count);
  void SetTextBalancyCollectionEventBalance(int balance);
  void SetTextActiveABExperiment(const std::string& text);
  void UpdateTextListOfClaimedPurchaseStoreItem(bool success);

  /// Adds a line to the log console, which keeps the last `qsize`.
  void HandleLog(std::string_view message, std::string_view stackTrace, LogLevel type);

  void InitializeDropdownTLEBundleName();
  void InitializeDropdownMetaIntroMode();
  void InitializeSpreadPaintStickerSettings();

  /// Sets the variables of one force-set from its fields, then reloads.
  void ForceSet(const ForceSetRow& row);
  /// Deletes the downloaded book of the event chosen in the dropdown, then returns to the menu.
  void DeleteCachedBundle();
  void CompleteLinearBooks();

  /// Raised by the idle-interstitial switch.
  Signal<bool> onToggleIdleInterstitial;

  bool noAdsBannerEnabled = false;
  bool noAdsPricingEnabled = false;
  bool noAdsOfflinePlayEnabled = false;
  bool startNoAdsEnabled = false;
  bool linearFtueEnabled = false;
  bool permanentNoAdsEnabled = false;
  bool premiumEnabled = false;
  bool premiumRVCashEnabled = false;
  bool noAdsBundleEnabled = false;
  bool spreadPaintEnabled = false;
  bool spreadPaintStickerEnabled = false;
  bool idleInterstitialTimerEnabled = false;
  bool debugEnabled = false;
  uint32_t qsize = 100;

 private:
  void OnWake() override;
  void OnStart() override;
  Routine WaitForLiveOpsRoutine();
  /// Counts the no-ads times down while the panel or the debugger shows them.
  void ShowStatusNoAds();
  Routine ShowStatusNoAds_Coroutine();
  Routine RefreshNextFrameRoutine();
  void BindSwitches();
  void BindCommands();
  void SelectPage(int index) const;
  /// Runs `apply` only once live-ops is up; the switch has moved either way.
  void OnGatedSwitch(bool& state, bool isOn, void (*apply)(bool));
  void RefreshLiveOpsStatus();
  void ShowServerDate();
  void ShowMembershipTimers() const;

  View view;
  RoutineHandle statusNoAds;
  std::unique_ptr<LogTap> logTap;
  std::deque<std::string> debugConsoleLogQueue;
  std::vector<std::string> dropdownTLEBundleValues;
  float startNoAdsTimeLeft = 0;
  float hourlyRemoveAdsTimeLeft = 0;
  bool isShowing = false;
  bool isInitialized = false;
};

/// The button that opens the panel.
class CheatOrDebugButton : public Component {
 public:
  explicit CheatOrDebugButton(Ref<Button> button) : button(button) {}

 private:
  void OnEnable() override;

  Ref<Button> button;
  bool isBound = false;
};

}  // namespace peel
