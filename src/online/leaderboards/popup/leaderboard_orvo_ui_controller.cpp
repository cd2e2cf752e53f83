/*
 * Builds the leaderboard popup and drives its two independent rows of tabs: the region tabs choose
 * the board, the list tabs choose how its rows are listed. Opening may first fetch the tournament
 * ids, then shows the popup on the global board. A tab change records the new choice at once and
 * slides a highlight to the button, and the list view is told of it only when the slide ends. The
 * list view reports a failed connection through a signal, and the popup then shows its own message
 * until a tab is chosen or the popup opens again.
 */
#include "online/leaderboards/popup/leaderboard_orvo_ui_controller.h"

#include "core/kit/kit.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "online/leaderboards/popup/custom_score_record_view.h"
#include "online/leaderboards/view/leaderboard_view.h"
#include "online/profile/profile_ui_controller.h"
#include "online/server_manager.h"

namespace peel {
namespace {

// Also the delay before a tapped tab's board starts to load, since loading waits for the slide to
// end.
constexpr float SlideSeconds = 0.25f;
constexpr Vec2 BoardSize{ui::PopupWidth - 2 * ui::space::Large, 1280};
constexpr Vec2 TabSize{300, 132};

ui::Element TabButton(std::string name, std::string label, std::string_view icon) {
  using namespace ui;
  return Tappable(std::move(name),
                  Row{Icon(icon, IconSize::Small), Line(std::move(label), style::Body)}
                      .Gap(space::Tiny)
                      .Size(TabSize));
}

// Fills whatever button it is placed under, which lets one highlight serve all the tabs of its row
// by changing parents.
ui::Element Highlight(std::string name) {
  return ui::Shape(ui::palette::White, ui::radius::Medium).Name(std::move(name)).Fill();
}

/// A row of tabs in a well.
ui::Element TabRow(std::string name, ui::Elements tabs) {
  using namespace ui;
  return Row(std::move(tabs))
      .Name(std::move(name))
      .Gap(space::Tiny)
      .Padding(space::Tiny)
      .Behind(Shape(palette::Tray, radius::Large).Fill());
}

}  // namespace

// Lays out the popup, collects references to its parts in a View and hands that to the new
// component. The layout has to be built before the buttons are looked up, and the View is complete
// before it is moved away.
void LeaderboardOrvoUIController::AddTo(Node& root) {
  using namespace ui;
  View view;
  // The list starts as a summary, which is what the "Around me" tab stands for. This has to agree
  // with isShowingTopTab starting false and with activeShowTab being created behind buttonAroundMe
  // below.
  LeaderboardViewSettings settings{
      .mode = LeaderboardViewSettings::Mode::Summary,
      .showModeButtons = false,
      .decorateRecord = [](Node& record) { record.Add<CustomScoreRecordView>(); },
  };
  const Element content =
      Column{
          TabRow("regionSwitchTab",
                 {TabButton("buttonGlobal", "Global", "globe-showing-europe-africa")
                      .Behind(Highlight("activeRegionShowTab").Into(view.activeRegionShowTab)),
                  TabButton("buttonLocal", "Local", "round-pushpin"),
                  TabButton("buttonAround", "Around", "busts-in-silhouette")})
              .Into(view.regionSwitchTab),
          Stack{LeaderboardBoard("leaderboardUI", std::move(settings))
                    .Into(view.leaderboardUI)
                    .Size(BoardSize),
                Body("Loading...").Name("textLoading").Hidden().Into(view.textLoading),
                Body("The leaderboard could not be loaded. Check your connection and try again.")
                    .Name("textFailed")
                    .Width(BoardSize.x - 2 * space::Large)
                    .Hidden()
                    .Into(view.textFailed)},
          Row{TabRow("listTabs",
                     {TabButton("buttonTop", "Top", "trophy"),
                      TabButton("buttonAroundMe", "Around me", "round-pushpin")
                          .Behind(Highlight("activeShowTab").Into(view.activeShowTab))}),
              IconButton("buttonEditProfile", "pencil").Into(view.buttonEditProfile)}
              .Gap(space::Small),
      }
          .Gap(space::Small)
          .Padding({space::Medium, 0, space::Medium, space::Medium});
  view.popup = Popup(root, "LeaderboardPopup",
                     {.title = "Leaderboard", .closeButton = true, .width = PopupWidth}, content);
  Node& popup = view.popup->GetNode();
  // Finds a tab's button by its node name, so these strings must match those given to TabButton
  // above. The edit button needs no lookup because it is bound in the layout.
  const auto button = [&popup](std::string_view name) {
    return Ref<Button>(PartOf(popup, name).Get<Button>());
  };
  view.buttonGlobal = button("buttonGlobal");
  view.buttonLocal = button("buttonLocal");
  view.buttonAround = button("buttonAround");
  view.buttonTop = button("buttonTop");
  view.buttonAroundMe = button("buttonAroundMe");
  // The popup names each board in its tabs, and shows a failure itself.
  const LeaderboardViewParts& parts = view.leaderboardUI->Parts();
  view.rectsToHide = {parts.titleText->GetNode(), parts.failedText};
  popup.Add<LeaderboardOrvoUIController>(std::move(view));
}

LeaderboardView& LeaderboardOrvoUIController::LeaderboardUI() const { return *view.leaderboardUI; }

void LeaderboardOrvoUIController::OnWake() {
  view.buttonTop->onClick.Connect(this, &LeaderboardOrvoUIController::OnClick_TopTab);
  view.buttonAroundMe->onClick.Connect(this, &LeaderboardOrvoUIController::OnClick_AroundMeTab);
  view.buttonGlobal->onClick.Connect(this, &LeaderboardOrvoUIController::OnClick_GlobalTab);
  view.buttonLocal->onClick.Connect(this, &LeaderboardOrvoUIController::OnClick_LocalTab);
  view.buttonAround->onClick.Connect(this, &LeaderboardOrvoUIController::OnClick_AroundTab);
  view.buttonEditProfile->onClick.Connect(this, &LeaderboardOrvoUIController::OnClick_EditProfile);
  view.popup->buttonClose->onClick.Connect(this, &LeaderboardOrvoUIController::Hide);
}

void LeaderboardOrvoUIController::OnStart() {
  // The list view's own failure text is kept hidden by Update, so this signal is what makes a
  // failure visible.
  view.leaderboardUI->onConnectFailed.Connect(this, &LeaderboardOrvoUIController::ShowFailed);
}

void LeaderboardOrvoUIController::Update() {
  // A text field that is being typed in takes the key as a character.
  if (Input::Get().KeyPressed(Key::Digit8) && !TextField::IsAnyFocused()) Show();
  // Repeated each frame, so that a part stays hidden even if the list view switches it on again.
  for (const Ref<Node>& part : view.rectsToHide) {
    if (part) part->SetActive(false);
  }
}

void LeaderboardOrvoUIController::Show() {
  if (isShowing) return;
  // Set before the routine starts, so that a second call during the fetch of the ids does not open
  // the popup twice.
  isShowing = true;
  StartRoutine(ShowRoutine());
}

Routine LeaderboardOrvoUIController::ShowRoutine() {
  const Ref<ServerManager> hub = ServerManager::Instance();
  // The ids are fetched only while the global one is missing and the server is connected;
  // otherwise the popup opens without waiting for the server.
  if (hub && hub->GlobalTournamentId().empty() && hub->IsConnected()) {
    co_await hub->FetchTournamentIds();
  }
  // Hide may have been called during the fetch, and the popup must then stay closed.
  if (!isShowing) co_return;
  view.popup->Show();
  view.leaderboardUI->SetEnabled(true);
  view.textLoading->SetActive(false);
  view.regionSwitchTab->SetActive(true);
  // Each opening starts on the global board, with the highlight placed at once. The list tab is
  // not reset, so "Top" stays chosen if it was chosen before.
  ShowGlobal(true);
}

void LeaderboardOrvoUIController::Hide() {
  if (!isShowing) return;
  // With no mode set, Mode() does not go on naming a board that is no longer on show.
  leaderboardMode = LeaderboardMode::None;
  isShowing = false;
  view.popup->Hide();
}

// ---- Region tabs

void LeaderboardOrvoUIController::OnClick_GlobalTab() {
  // The mode changes at the tap and not at the end of the slide, so a second tap on the same tab
  // is ignored instead of restarting the slide.
  if (leaderboardMode != LeaderboardMode::Global) ShowGlobal(false);
}
void LeaderboardOrvoUIController::OnClick_LocalTab() {
  if (leaderboardMode != LeaderboardMode::Local) ShowLocal(false);
}
void LeaderboardOrvoUIController::OnClick_AroundTab() {
  if (leaderboardMode != LeaderboardMode::Around) ShowAround(false);
}

void LeaderboardOrvoUIController::ShowGlobal(bool isOpeningPopup) {
  ShowRegion(LeaderboardMode::Global, *view.buttonGlobal, isOpeningPopup);
}
void LeaderboardOrvoUIController::ShowLocal(bool isOpeningPopup) {
  ShowRegion(LeaderboardMode::Local, *view.buttonLocal, isOpeningPopup);
}
void LeaderboardOrvoUIController::ShowAround(bool isOpeningPopup) {
  ShowRegion(LeaderboardMode::Around, *view.buttonAround, isOpeningPopup);
}

// Common path of the three region tabs. Until the slide ends, Mode() already names the new board
// while the list view is still bound to the previous one.
void LeaderboardOrvoUIController::ShowRegion(LeaderboardMode mode, Button& button,
                                             bool isOpeningPopup) {
  view.textFailed->SetActive(false);
  leaderboardMode = mode;
  MoveHighlight(*view.activeRegionShowTab, button, isOpeningPopup,
                [this, mode] { BindRegion(mode); });
}

// Reads the tournament ids when the slide ends, not when the tab is tapped. Global and Around bind
// the same tournament and differ only in the second argument; Local has its own id. Without a
// server manager the ids are empty.
void LeaderboardOrvoUIController::BindRegion(LeaderboardMode mode) {
  const Ref<ServerManager> hub = ServerManager::Instance();
  const std::string global = hub ? hub->GlobalTournamentId() : std::string();
  const std::string local = hub ? hub->LocalTournamentId() : std::string();
  switch (mode) {
    case LeaderboardMode::Global:
      return view.leaderboardUI->SetLeaderboardId(global, false, true);
    case LeaderboardMode::Local:
      return view.leaderboardUI->SetLeaderboardId(local, false, true);
    case LeaderboardMode::Around:
      return view.leaderboardUI->SetLeaderboardId(global, true, true);
    case LeaderboardMode::None:
      return;
  }
}

// ---- List tabs

void LeaderboardOrvoUIController::OnClick_TopTab() {
  if (!isShowingTopTab) ShowTopTab(false);
}

void LeaderboardOrvoUIController::OnClick_AroundMeTab() {
  if (isShowingTopTab) ShowAroundMeTab(false);
}

// "Top" stands for the scrollable list and "Around me" for the summary. The board stays the same,
// as only the mode of the list view changes.
void LeaderboardOrvoUIController::ShowTopTab(bool isOpeningPopup) {
  // The list loads again: a failure from before must not stand over its rows.
  view.textFailed->SetActive(false);
  isShowingTopTab = true;
  MoveHighlight(*view.activeShowTab, *view.buttonTop, isOpeningPopup,
                [this] { view.leaderboardUI->ChangeMode(LeaderboardView::Mode::Scrollable); });
}

void LeaderboardOrvoUIController::ShowAroundMeTab(bool isOpeningPopup) {
  view.textFailed->SetActive(false);
  isShowingTopTab = false;
  MoveHighlight(*view.activeShowTab, *view.buttonAroundMe, isOpeningPopup,
                [this] { view.leaderboardUI->ChangeMode(LeaderboardView::Mode::Summary); });
}

// Runs `then` before returning when atOnce is set, and otherwise from the end of the tween, so
// callers must not count on the board being bound when this returns.
void LeaderboardOrvoUIController::MoveHighlight(Node& highlight, Button& button, bool atOnce,
                                                std::function<void()> then) {
  // A slide that another tap cut short binds nothing: only the last tab's board loads.
  KillTweens(highlight);
  // Keeping the world pose leaves the highlight where it was on screen, although its parent is now
  // the new button. Between neighbouring tabs it starts one tab and gap away, 300 plus
  // space::Tiny, and the tween brings that offset to zero.
  highlight.SetParent(button.GetNode(), Keep::WorldPose);
  // As the first sibling it lies beneath the button's icon and label instead of covering them.
  highlight.SetAsFirstSibling();
  if (atOnce) {
    // The kept pose may have left an offset and a scale relative to the new parent; both are
    // cleared, since no tween will do it.
    highlight.SetAnchoredPosition(Vec2(0));
    highlight.SetScale(1);
    return then();
  }
  TweenAnchoredMove(highlight, Vec2(0), SlideSeconds)
      .Ease(Ease::OutQuart)
      .Owner(this)
      .OnComplete(std::move(then));
}

void LeaderboardOrvoUIController::OnClick_EditProfile() {
  if (const Ref<ProfileUIController> editor = ProfileUIController::Instance()) editor->Show();
}

void LeaderboardOrvoUIController::ShowFailed() {
  // The two texts share the same stack, so the loading text has to go before the failure is shown.
  view.textLoading->SetActive(false);
  view.textFailed->SetActive(true);
}

}  // namespace peel
