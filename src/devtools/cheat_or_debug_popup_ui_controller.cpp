/*
 * Connects the developers' panel to the game: the view supplies named nodes, and the binding
 * methods look them up by those names and attach handlers. AddTo builds the view and hands its
 * refs to the component; OnWake then binds the controls, and OnStart fills the event list and
 * waits for live-ops. Most switches and force-sets follow one path: write a remote variable, let
 * the controller that depends on it set itself up again, then reload the scene. Status text flows
 * the other way, from live-ops queries, the log tap and a once-a-second routine into the view. The
 * flags isShowing, debugEnabled and isInitialized decide when that routine runs and when the gated
 * switches act.
 */
#include "devtools/cheat_or_debug_popup_ui_controller.h"

#include <fmt/core.h>

#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "core/util/parse.h"
#include "devtools/cheat_or_debug_view.h"
#include "devtools/linear_books_cheat.h"
#include "engine/base/clock.h"
#include "engine/base/log_tap.h"
#include "engine/routine/waits.h"
#include "events/event_controller_helper.h"
#include "events/event_type.h"
#include "events/seasonal/event_controller.h"
#include "events/timed_event.h"
#include "menus/main/main_menu_ui_controller.h"
#include "puzzle/board/level_editor_utils.h"
#include "puzzle/downloads/download_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/reveal/paint_controller.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/offline/custom_offline_detection.h"
#include "shell/scene_names.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/start_no_ads_controller.h"

namespace peel {
namespace {

using App = AppController;

/// A screen holds only so many letters, so the console shows the start of a long message.
std::string Shortened(std::string_view message) {
  // A message of 120 bytes is kept whole; one of 121 becomes its first 120 and three dots, so a
  // shortened line is 123 long.
  constexpr size_t Length = 120;
  return message.size() <= Length ? std::string(message)
                                  : fmt::format("{}...", message.substr(0, Length));
}

/// The scene beside "Main" that is up; empty while there is none.
std::string CurrentScene() {
  // The first scene in the list that is not "Main" wins, so the result is a level or the menu,
  // whichever is listed first.
  for (const auto& scene : World::Get().Scenes()) {
    if (scene->Name() != scenes::Main) return scene->Name();
  }
  return {};
}

/// Loads the scene that is up again, so that it reads the variables afresh.
void Reload() {
  // A running level is tested first and moves to itself with its assets unloaded. Without one the
  // menu is reloaded if it is up, and with neither nothing happens. The loading controller has to
  // exist before the first call, since it is dereferenced straight away.
  LoadingController& loading = *LoadingController::Instance();
  if (GameController::Instance()) {
    const std::string level = CurrentScene();
    return loading.SceneTransition(level, level, /*unloadAssets=*/true);
  }
  if (World::Get().IsSceneLoaded(scenes::Menu)) loading.SceneTransition(scenes::Menu, scenes::Menu);
}

// Unlike Reload, this has no branch for a running level, so a tap during play with the menu
// unloaded does nothing.
void MenuReload() {
  if (World::Get().IsSceneLoaded(scenes::Menu)) {
    LoadingController::Instance()->SceneTransition(scenes::Menu, scenes::Menu);
  }
}

// Switch variables are stored as numbers: 1 for on, 0 for off.
void ForceSwitch(std::string_view id, bool isOn) { RemoteVars::ForceSet(id, isOn ? 1 : 0); }

void SetNoAdsBanner(bool isOn) {
  ForceSwitch(App::RemoteVarsNoAdsBanner, isOn);
  Reload();
}

void SetNoAdsPricing(bool isOn) {
  ForceSwitch(App::RemoteVarsNoAdsPricing, isOn);
  // The ids are updated between the forced value and the reload, so that the fresh scene meets
  // both changes together.
  App::Instance()->UpdatePrepaidNoAdsIds();
  Reload();
}

void SetNoAdsOfflinePlay(bool isOn) {
  ForceSwitch(App::RemoteVarsNoAdsOfflinePlay, isOn);
  // One switch drives two variables, because offline play and the internet popup are changed as a
  // pair. The detection is set up again after both are written, so it does not work from the old
  // value.
  ForceSwitch(App::RemoteVarsInternetPopupEnabled, isOn);
  CustomOfflineDetection::Instance()->SetupInternetPopupEnabled();
  Reload();
}

void SetStartNoAds(bool isOn) {
  // Three variables move together: on writes 24, 1 and 90, off writes 0 to each. The stored
  // force-start mark is deleted and the controller restarted after that, so the restart comes with
  // the new values in place, and the scene reloads last.
  RemoteVars::ForceSet(App::RemoteVarsStartNoAds, isOn ? 24 : 0);
  ForceSwitch(TibController::RemoteVarsInterOpenEnabled, isOn);
  RemoteVars::ForceSet(App::RemoteVarsIdleInterstitialTimer, isOn ? 90 : 0);
  BalancyManager::Instance()->DeleteHasForceStartNoAds();
  StartNoAdsController::Restart();
  Reload();
}

void SetPermanentNoAds(bool isOn) {
  ForceSwitch(App::RemoteVarsPermanentNoAdsEnabled, isOn);
  // The controller holds its own enabled state, so it is updated before the scene that shows the
  // result is loaded again.
  PermanentNoAdsController::Instance()->UpdateEnabled();
  Reload();
}

void SetPremium(bool isOn) {
  ForceSwitch(App::RemoteVarsPremiumEnabled, isOn);
  Reload();
}

void SetPremiumRVCash(bool isOn) {
  ForceSwitch(App::RemoteVarsPremiumRVCashEnabled, isOn);
  Reload();
}

void SetNoAdsBundle(bool isOn) {
  ForceSwitch(App::RemoteVarsNoAdsBundle, isOn);
  PrepaidNoAdsBundleController::Instance()->SetupNoAdsBundleEnabled();
  Reload();
}

void SetForceAds(bool isOn) {
  // This is a plain field of the ad controller, not a remote variable, so it needs no gate on
  // live-ops. MenuReload is used so that a level in progress is not restarted.
  TibController::Instance()->forceAds = isOn;
  MenuReload();
}

// The part is found by the name the view gave it, so renaming a button in one place without the
// other breaks the link.
void Connect(Node& panel, Component& owner, std::string_view name, std::function<void()> action) {
  ui::PartOf(panel, name).Get<Button>().onClick.Connect(&owner, std::move(action));
}

std::string OnOff(bool isActive) { return isActive ? "Active" : "Disabled"; }

}  // namespace

void CheatOrDebugPopupUIController::AddTo(Node& root) {
  // The view is built under the same node that will own the component. It is an argument of Add,
  // so the nodes are built before the constructor runs and OnWake can bind them.
  Node& node = root.AddChild("CheatOrDebugPopupUIController");
  node.Add<CheatOrDebugPopupUIController>(BuildCheatOrDebugView(node));
}

CheatOrDebugPopupUIController::CheatOrDebugPopupUIController(View view) : view(view) {}

// Defined here because the header only forward-declares LogTap, and destroying the unique_ptr
// needs the complete type.
CheatOrDebugPopupUIController::~CheatOrDebugPopupUIController() = default;

void CheatOrDebugPopupUIController::OnWake() {
  // The tap passes an empty stack trace, so messages that arrive this way add one console line
  // each. It is owned by the controller and goes away with it, which matters because the handler
  // captures this.
  logTap = std::make_unique<LogTap>(
      [this](LogLevel level, std::string_view message) { HandleLog(message, {}, level); });
  view.popup->buttonClose->onClick.Connect(this, &CheatOrDebugPopupUIController::Hide);
  view.tabStrip->onSelected.Connect(this, &CheatOrDebugPopupUIController::SelectPage);
  // Called by hand so that the first page is visible and the others hidden before any tab is
  // tapped.
  SelectPage(0);
  BindSwitches();
  BindCommands();
  InitializeDropdownMetaIntroMode();
  InitializeSpreadPaintStickerSettings();
}

void CheatOrDebugPopupUIController::OnStart() {
  // The events have all woken by now.
  InitializeDropdownTLEBundleName();
  // Connected once here, so a purchase updates the claimed list even while the panel is closed.
  BalancyManager::Instance()->PurchaseService().OnOfferGroupPurchased.Connect(
      this, [this](bool success, const OfferGroupInfo&) {
        UpdateTextListOfClaimedPurchaseStoreItem(success);
      });
  StartRoutine(WaitForLiveOpsRoutine());
}

Routine CheatOrDebugPopupUIController::WaitForLiveOpsRoutine() {
  co_await WaitUntil([] {
    // A manager that does not exist yet counts as not ready, so the wait goes on. A timeout ends
    // it as well as success does, which lets the switches work without a live-ops connection.
    const Ref<BalancyManager> manager = BalancyManager::Instance();
    return manager && (manager->HasInitialized() || manager->IsTimedOut());
  });
  // The panel stays where it is: the switches that force a variable only act from now on.
  isInitialized = true;
}

void CheatOrDebugPopupUIController::Show() {
  // A second call while the panel is open returns here. The flag is raised before ShowStatusNoAds
  // below, whose loop tests it and would otherwise end at once.
  if (std::exchange(isShowing, true)) return;
  view.popup->Show();
  RefreshLiveOpsStatus();
  ShowServerDate();
  ShowStatusNoAds();
}

void CheatOrDebugPopupUIController::Hide() {
  // Clearing the flag lets the status loop end at its next test, unless the debugger overlay still
  // needs it.
  isShowing = false;
  view.popup->Hide();
}

void CheatOrDebugPopupUIController::SelectPage(int index) const {
  // Each page is set explicitly, so exactly the one at the index stays active; an index past the
  // last page would hide them all.
  for (size_t page = 0; page < view.pages.size(); ++page) {
    view.pages[page]->SetActive(static_cast<int>(page) == index);
  }
}

void CheatOrDebugPopupUIController::BindSwitches() {
  Node& panel = view.popup->GetNode();
  const auto bind = [&](std::string_view name, auto onChange) {
    ui::PartOf(panel, name).Get<Toggle>().onValueChanged.Connect(this, onChange);
  };
  // Takes a pointer to the member that records the switch and the function that applies it. The
  // handler copies both, since it outlives this method and its locals.
  const auto gated = [&](std::string_view name, bool CheatOrDebugPopupUIController::*state,
                         void (*apply)(bool)) {
    bind(name, [this, state, apply](bool isOn) { OnGatedSwitch(this->*state, isOn, apply); });
  };
  gated("toggleNoAdsBanner", &CheatOrDebugPopupUIController::noAdsBannerEnabled, SetNoAdsBanner);
  gated("toggleNoAdsPricing", &CheatOrDebugPopupUIController::noAdsPricingEnabled, SetNoAdsPricing);
  gated("toggleNoAdsOfflinePlay", &CheatOrDebugPopupUIController::noAdsOfflinePlayEnabled,
        SetNoAdsOfflinePlay);
  gated("toggleStartNoAds", &CheatOrDebugPopupUIController::startNoAdsEnabled, SetStartNoAds);
  gated("togglePermanentNoAds", &CheatOrDebugPopupUIController::permanentNoAdsEnabled,
        SetPermanentNoAds);
  gated("togglePremium", &CheatOrDebugPopupUIController::premiumEnabled, SetPremium);
  gated("togglePremiumRVCash", &CheatOrDebugPopupUIController::premiumRVCashEnabled,
        SetPremiumRVCash);
  gated("toggleNoAdsBundle", &CheatOrDebugPopupUIController::noAdsBundleEnabled, SetNoAdsBundle);
  // Written out instead of using gated because it also shows the linear-books card. The state is
  // recorded before the gate, while the card, the variable and the reload wait for live-ops to
  // finish.
  bind("toggleLinearFtue", [this](bool isOn) {
    linearFtueEnabled = isOn;
    if (!isInitialized) return;
    ForceSwitch(App::RemoteVarsLinearFtue, isOn);
    view.groupLinearCheats->SetActive(isOn);
    Reload();
  });

  // From here on the switches do not check isInitialized and act as soon as they are moved.
  bind("toggleForceAds", [](bool isOn) { SetForceAds(isOn); });
  bind("toggleCatLevel", [](bool isOn) { ForceSwitch(App::RemoteVarsCatLevelEnabled, isOn); });
  bind("toggleSpreadPaint", [this](bool isOn) {
    spreadPaintEnabled = isOn;
    view.groupSpreadPaint->SetActive(isOn);
    ForceSwitch(App::RemoteVarsSpreadPaintEnabled, isOn);
    Reload();
  });
  bind("toggleSpreadPaintSticker", [this](bool isOn) {
    spreadPaintStickerEnabled = isOn;
    App::Instance()->SetSpreadPaintStickerEnabled(isOn);
    Reload();
  });
  // No variable is forced here: the choice is kept in the field, and whoever listens to the signal
  // acts on it.
  bind("toggleIdleInterstitial", [this](bool isOn) {
    idleInterstitialTimerEnabled = isOn;
    onToggleIdleInterstitial.Raise(isOn);
  });
  // The flag has to be set before the status routine starts, because with the panel closed it is
  // the one thing that keeps the loop running.
  bind("toggleDebugger", [this](bool isOn) {
    debugEnabled = isOn;
    view.debuggerCanvas->SetActive(isOn);
    if (isOn) ShowStatusNoAds();
  });

  // An empty field leaves the override as it was. With "1.5" the setter gets 1.5, while "fast"
  // does not parse and the field is blanked without raising its own change event. The setters are
  // static, so the values are not tied to this panel.
  const auto paintField = [&](std::string_view name, void (*set)(float)) {
    TextField& field = ui::PartOf(panel, name).Get<TextField>();
    field.onEndEdit.Connect(this, [&field, set](const std::string& text) {
      if (text.empty()) return;
      if (const std::optional<float> value = TryParse<float>(text)) return set(*value);
      field.SetTextWithoutNotify("");
    });
  };
  paintField("inputFieldPaintStickerScaleSpeed",
             PaintController::SetOverridePaintStickerScaleSpeed);
  paintField("inputFieldPaintStickerMaxScale", PaintController::SetOverridePaintStickerMaxScale);
  paintField("inputFieldPaintNestedStickerScaleSpeed",
             PaintController::SetOverridePaintNestedStickerScaleSpeed);
  paintField("inputFieldPaintNestedStickerMaxScale",
             PaintController::SetOverridePaintNestedStickerMaxScale);
}

void CheatOrDebugPopupUIController::OnGatedSwitch(bool& state, bool isOn, void (*apply)(bool)) {
  // A switch moved before live-ops is ready is recorded but not replayed later, so it has to be
  // moved again to take effect.
  state = isOn;
  if (isInitialized) apply(isOn);
}

void CheatOrDebugPopupUIController::BindCommands() {
  Node& panel = view.popup->GetNode();
  const auto command = [&](std::string_view name, std::function<void()> action) {
    Connect(panel, *this, name, std::move(action));
  };
  // The flags that these three set are read by nothing, so all they do is reload the menu.
  command("buttonForceSubscription", MenuReload);
  command("buttonForceBookmark", MenuReload);
  command("buttonUnlockAllLevels", MenuReload);
  // The offer has nothing of its own to reset.
  command("buttonResetBundleOffer", MenuReload);

  command("buttonAddHints", [] { UserData::AddPowerup(PowerupType::Hint, 100); });
  command("buttonAddCompasses", [] { UserData::AddPowerup(PowerupType::Compass, 100); });
  command("buttonAddKeys", [] { UserData::AddKeys(100); });
  command("buttonAddMoney", [] { UserData::AddMoney(BigInteger(10'000)); });
  command("buttonDeleteCachedBundle", [this] { DeleteCachedBundle(); });
  command("buttonCompleteLinearBooks", [this] { CompleteLinearBooks(); });

  // The handlers keep a reference to their row. That holds because CheatForceSets returns a
  // function-local static that lives until the program ends; a temporary list would leave them
  // dangling.
  for (const ForceSetRow& row : CheatForceSets()) {
    command(row.name, [this, &row] { ForceSet(row); });
  }
  // The position in the dropdown is itself the value written, so the order of its options is part
  // of the variable's meaning.
  command("buttonForceSetMetaIntroMode", [this] {
    RemoteVars::ForceSet(App::RemoteVarsMetaIntroMode, view.dropdownMetaIntroMode->Value());
    Reload();
  });

  // Makes a handler from a query's member pointer: it moves the cheat time first and redraws the
  // date second, so the text shows the moved date. The pointer is captured by value because the
  // parameter is gone by the time of the tap.
  const auto addHours = [this](void (BalancyDebugQueries::*add)()) {
    return [this, add] {
      (*BalancyManager::Instance().*add)();
      ShowServerDate();
    };
  };
  // The day comes with the live-ops widgets; the panel only shows the date after it.
  command("buttonAddDay", [this] { ShowServerDate(); });
  command("buttonAddMonth", addHours(&BalancyDebugQueries::AddCheatMonth));
  command("buttonAddYear", addHours(&BalancyDebugQueries::AddCheatYear));
  command("buttonSetLevel", [this] { StartRoutine(RefreshNextFrameRoutine()); });
  command("buttonSetKeys", [this] { StartRoutine(RefreshNextFrameRoutine()); });
  command("buttonBuyActiveOffer", [] { BalancyManager::Instance()->PurchaseActiveStoreItem(); });
  command("buttonResetProfile", [this] {
    // The callback runs when the reset reports back. It refreshes the menu's events when the menu
    // is up and linear first books are off, and rereads the intro mode, which may differ for the
    // new profile. The status refresh after this call does not wait for it.
    BalancyManager::Instance()->ResetProfile(
        {this, [this] {
           if (World::Get().IsSceneLoaded(scenes::Menu) && !App::IsLinearFTUEEnabled()) {
             if (const auto menu = MainMenuUIController::Instance()) {
               menu->ReinitializeUpdateEventAvailability();
             }
           }
           InitializeDropdownMetaIntroMode();
         }});
    RefreshLiveOpsStatus();
  });

  command("buttonTestCrash", [] { AppController::TestCrash(); });
  command("buttonMediationDebugger", [] { TibController::ShowMediationDebugger(0); });
  command("buttonMembershipTimers", [this] {
    // The text is flipped between shown and hidden, then rewritten either way. It is a snapshot
    // from the tap and does not count down while visible.
    view.textMembershipTimers->GetNode().SetActive(
        !view.textMembershipTimers->GetNode().IsActive());
    ShowMembershipTimers();
  });
}

void CheatOrDebugPopupUIController::ForceSet(const ForceSetRow& row) {
  Node& panel = view.popup->GetNode();
  for (const ForcedField& field : row.fields) {
    const std::string& text = ui::PartOf(panel, field.name).Get<TextField>().GetText();
    // Plain variables are parsed as int, so 3000000000 counts as no number there but is accepted
    // for a unix time. Widening the optional keeps an empty result empty instead of turning it
    // into 0.
    const std::optional<int64_t> value =
        field.isUnixTime ? TryParse<int64_t>(text) : std::optional<int64_t>(TryParse<int>(text));
    // A parsed number wins over the fallback. A blank no-ads bundle duration therefore forces its
    // fallback of 48, while a blank idle-interstitial timer has none and keeps its current value.
    if (value) {
      RemoteVars::ForceSet(field.remoteVar, *value);
    } else if (field.fallback) {
      RemoteVars::ForceSet(field.remoteVar, *field.fallback);
    }
  }
  // The event sets itself up after the loop has written the variables, since doing so earlier
  // would use the old window. An event without a controller is skipped.
  if (row.event) {
    if (const Ref<EventController> event =
            EventControllerHelper::Instance()->GetController(*row.event)) {
      event->SetupEnabled();
    }
  }
  if (row.setsUpNoAdsBundle) {
    PrepaidNoAdsBundleController& bundle = *PrepaidNoAdsBundleController::Instance();
    // The earlier result is reset before setup runs again, so the bundle is decided anew from the
    // values just forced.
    bundle.ResetNoAdsBundleEnabled();
    bundle.SetupNoAdsBundleEnabled();
  }
  Reload();
}

void CheatOrDebugPopupUIController::InitializeDropdownTLEBundleName() {
  std::vector<std::string> names;
  // The names shown and the bundle names behind them are parallel lists: entry 2 of the dropdown
  // belongs to entry 2 here. Clearing first lets the method run again without doubling the
  // entries.
  dropdownTLEBundleValues.clear();
  if (const auto events = EventControllerHelper::Instance()) {
    for (const Ref<EventController>& event : events->EventDataList()) {
      names.push_back(std::string(EventTypeName(event->Type())));
      const LevelMetadata* metadata = LevelMode::Custom.LoadMetadata(event->LevelNumber());
      // An event without metadata still adds a blank entry, because skipping it would shift each
      // later bundle onto the wrong event.
      dropdownTLEBundleValues.push_back(metadata ? metadata->remoteTemplateName : "");
    }
  }
  view.dropdownTLEBundleName->SetOptions(std::move(names));
}

void CheatOrDebugPopupUIController::InitializeDropdownMetaIntroMode() {
  // The order must match the numbers of the intro modes: the current mode is cast to an index
  // here, and the force-set button writes the index back.
  view.dropdownMetaIntroMode->SetOptions({"Control", "GachaEarly", "CityEarly"});
  view.dropdownMetaIntroMode->SetValueWithoutNotify(static_cast<int>(App::GetMetaIntroMode()));
}

void CheatOrDebugPopupUIController::InitializeSpreadPaintStickerSettings() {
  Node& panel = view.popup->GetNode();
  for (const std::string_view name :
       {"inputFieldPaintStickerScaleSpeed", "inputFieldPaintStickerMaxScale",
        "inputFieldPaintNestedStickerScaleSpeed", "inputFieldPaintNestedStickerMaxScale"}) {
    // Blanked without notifying, so clearing the fields is not taken for an edit.
    ui::PartOf(panel, name).Get<TextField>().SetTextWithoutNotify("");
  }
}

void CheatOrDebugPopupUIController::DeleteCachedBundle() {
  // The command needs the events' books listed, whenever it runs.
  if (dropdownTLEBundleValues.empty()) InitializeDropdownTLEBundleName();
  // The cast turns a negative index such as -1 into a huge number, so the one comparison below
  // rejects both no selection and an index past the end.
  const size_t selected = static_cast<size_t>(view.dropdownTLEBundleName->Value());
  if (selected >= dropdownTLEBundleValues.size()) return;
  const std::string& bundle = dropdownTLEBundleValues[selected];
  // A book that ships with the game has nothing downloaded to delete.
  if (bundle.empty()) return;
  // Mode and level are both worked out from the bundle's name. A custom book is downloaded again,
  // while a book of another mode just loses its cache.
  const LevelMode& mode = LevelEditorUtils::GetCurrentLevelMode(bundle);
  const int level = LevelEditorUtils::GetCurrentLevel(mode, bundle);
  DownloadController& downloads = *DownloadController::Instance();
  mode == LevelMode::Custom ? downloads.ReDownloadCustomLevel(mode, level)
                            : downloads.DeleteCache(mode, level);
  // The menu is preferred as the scene to leave, then whatever else is up beside "Main". If there
  // is neither, the download is still dealt with but no transition starts.
  const std::string from =
      World::Get().IsSceneLoaded(scenes::Menu) ? std::string(scenes::Menu) : CurrentScene();
  if (!from.empty()) LoadingController::Instance()->SceneTransition(from, scenes::Menu);
}

void CheatOrDebugPopupUIController::CompleteLinearBooks() {
  // Read as 64 bits so that a number too large for an int is noticed and ignored: 3000000000
  // returns here instead of wrapping in the cast below. The scene reloads only if the helper
  // reports true.
  const std::optional<int64_t> count =
      TryParse<int64_t>(view.inputFieldCompleteLinearBooks->GetText());
  if (!count || *count > std::numeric_limits<int>::max()) return;
  if (CompleteLinearBooksUpTo(static_cast<int>(*count))) Reload();
}

void CheatOrDebugPopupUIController::HandleLog(std::string_view message, std::string_view stackTrace,
                                              LogLevel type) {
  const DateTime now = Clock::Get().LocalNow();
  const char* typeName = type == LogLevel::Error     ? "Error"
                         : type == LogLevel::Warning ? "Warning"
                                                     : "Log";
  // The stamp holds minutes and seconds without the hour: a warning at 14:05:09 starts with "05:09
  // [Warning] : ".
  std::string line = fmt::format("{:02}:{:02} [{}] : {}", now.Minute(), now.Second(), typeName,
                                 Shortened(message));
  // An error can add two entries, the red line and its shortened stack trace, and each counts
  // towards qsize. The trim afterwards is a loop for that reason, and also because qsize is public
  // and may have been lowered.
  if (type == LogLevel::Error) {
    debugConsoleLogQueue.push_back("<color=red>" + line + "</color>");
    if (!stackTrace.empty()) debugConsoleLogQueue.push_back(Shortened(stackTrace));
  } else {
    debugConsoleLogQueue.push_back(std::move(line));
  }
  while (debugConsoleLogQueue.size() > qsize) debugConsoleLogQueue.pop_front();
  // The whole text is joined again for each message, oldest line first, so the entries just
  // dropped disappear from the screen too.
  std::string text;
  for (const std::string& entry : debugConsoleLogQueue) {
    if (!text.empty()) text += '\n';
    text += entry;
  }
  view.textDebugConsole->SetText(text);
}

void CheatOrDebugPopupUIController::SetTextBalancyIsNoAdsPurchased(bool isPurchased) {
  view.textBalancyIsNoAdsPurchased->SetText(
      fmt::format("No Ads Purchased: {}", isPurchased ? "YES" : "NO"));
}

void CheatOrDebugPopupUIController::SetTextBalancyLevelCount(int level) {
  view.textBalancyLevelCount->SetText(fmt::format("Balancy Level: {0}", level));
}

void CheatOrDebugPopupUIController::SetTextBalancySessionCount(int count) {
  view.textBalancySessionCount->SetText(fmt::format("Balancy Session: {0}", count));
}

void CheatOrDebugPopupUIController::SetTextBalancyCollectionEventBalance(int balance) {
  view.textBalancyCollectionEventBalance->SetText(fmt::format("Keys: {0}", balance));
}

void CheatOrDebugPopupUIController::SetTextActiveABExperiment(const std::string& text) {
  view.textActiveABExperiment->SetText(text);
}

void CheatOrDebugPopupUIController::UpdateTextListOfClaimedPurchaseStoreItem(bool success) {
  // A failed purchase leaves the list on screen as it was.
  if (success) {
    view.textListOfClaimedPurchaseStoreItem->SetText(
        BalancyDebugQueries::GetListOfBalancyClaimedPurchases());
  }
}

void CheatOrDebugPopupUIController::RefreshLiveOpsStatus() {
  // The queries return nothing here; their answers come back through the SetText methods above.
  // The claimed purchases are the exception, fetched and written directly, with true passed to get
  // past the success test.
  BalancyDebugQueries::GetNoAdsPurchased();
  BalancyDebugQueries::GetLevelCount();
  BalancyDebugQueries::GetSessionCount();
  BalancyDebugQueries::GetActiveABExperiment();
  BalancyDebugQueries::GetCollectionEventBalance();
  UpdateTextListOfClaimedPurchaseStoreItem(true);
}

Routine CheatOrDebugPopupUIController::RefreshNextFrameRoutine() {
  // The live-ops widgets act on the same tap; their value is in by the next frame.
  co_await NextFrame();
  RefreshLiveOpsStatus();
}

void CheatOrDebugPopupUIController::ShowServerDate() {
  // Until live-ops has initialised, the text stays as it is. The month comes first: the 3rd day of
  // month 7 shows as 07/03 and then the four-digit year.
  if (!BalancyManager::Instance()->HasInitialized()) return;
  const DateTime date = TimedEvent::ServerDate();
  view.textServerDate->SetText(
      fmt::format("{:02}/{:02}/{:04}", date.Month(), date.Day(), date.Year()));
}

void CheatOrDebugPopupUIController::ShowMembershipTimers() const {
  const Ref<MembershipController> membership = MembershipController::Instance();
  // Without a controller the text is emptied, so an earlier snapshot does not linger.
  if (!membership) return view.textMembershipTimers->SetText("");
  std::string text;
  for (const SubscriptionMembership plan :
       {SubscriptionMembership::Weekly, SubscriptionMembership::Silver,
        SubscriptionMembership::Gold}) {
    const SubscriptionTimer& timer = membership->TimerOf(plan);
    if (!text.empty()) text += '\n';
    text += fmt::format("{}: {}", timer.PlanName(), OnOff(timer.IsActive()));
  }
  view.textMembershipTimers->SetText(text);
}

void CheatOrDebugPopupUIController::ShowStatusNoAds() {
  // One loop serves both the panel and the overlay. A second one would take its own second off the
  // same two fields, and the times would run down twice as fast.
  if (!statusNoAds.IsRunning()) statusNoAds = StartRoutine(ShowStatusNoAds_Coroutine());
}

Routine CheatOrDebugPopupUIController::ShowStatusNoAds_Coroutine() {
  // The times are read once and then counted down locally. Reopening the panel within the last
  // wait carries on with these counts; they are read again when the loop has ended and a new one
  // starts.
  startNoAdsTimeLeft = static_cast<float>(StartNoAdsController::StartNoAdsTimeLeft());
  hourlyRemoveAdsTimeLeft = static_cast<float>(NoAdsClaims::HourlyRemoveAdsTimeLeft());
  while (isShowing || debugEnabled) {
    // The permanent state is asked for on each pass, while the other two count as active as long
    // as their local time is above zero.
    const std::string status = fmt::format(
        "Permanent no-ads: {}\nStart no-ads: {} ({:.0f} s)\nHourly no-ads: {} ({:.0f} s)",
        OnOff(TibController::HasPermanentRemoveAds()), OnOff(startNoAdsTimeLeft > 0),
        startNoAdsTimeLeft, OnOff(hourlyRemoveAdsTimeLeft > 0), hourlyRemoveAdsTimeLeft);
    view.textNoAdsStatus->SetText(status);
    view.textDebuggerStatus->SetText(status);
    co_await WaitSeconds(1);
    // One second comes off after each wait and the result stops at zero: 1.5 becomes 0.5, then 0,
    // which also turns the label to "Disabled".
    startNoAdsTimeLeft = std::max(0.0f, startNoAdsTimeLeft - 1);
    hourlyRemoveAdsTimeLeft = std::max(0.0f, hourlyRemoveAdsTimeLeft - 1);
  }
}

void CheatOrDebugButton::OnEnable() {
  // OnEnable may run each time the node is activated, so the flag keeps the click handler from
  // being connected twice.
  if (std::exchange(isBound, true)) return;
  button->onClick.Connect(this, [] {
    // The panel is looked up at the tap, not when the button is bound, so the button may exist
    // before the panel and does nothing without it.
    if (const auto panel = CheatOrDebugPopupUIController::Instance()) panel->Show();
  });
}

}  // namespace peel
