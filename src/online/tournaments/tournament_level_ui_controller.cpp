/*
 * Runs the weekly tournament board of a book in two shapes: an upright sheet in the menu that can
 * swap its list for a hall of fame, and a single list that rises along the bottom. Show notes the
 * book and the resting positions, slides the board in and has its list load; when an upright
 * weekly list answers, the play and hall of fame buttons come in. Closing slides the board out and
 * puts it back where it rested. Three flags steer this: the board is open, the weekly list is
 * showing, and the hall of fame is showing or locked.
 */
#include "online/tournaments/tournament_level_ui_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/levels/level.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"
#include "menus/main/main_menu_ui_controller.h"
#include "online/leaderboards/popup/custom_score_record_view.h"
#include "online/leaderboards/tournaments_manager.h"
#include "online/leaderboards/view/leaderboard_view.h"
#include "online/profile/profile_ui_controller.h"
#include "online/server_manager.h"
#include "online/weekly/weekly_introduction_popup_ui_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

using namespace ui;

constexpr std::string_view HallOfFameBoardId = "HOF_WEEKLY_TOURNAMENT__All Time";
constexpr int SortingOrder = PopupSortingOrder - 10;
/// Along the bottom it rises over the completed book's popup that opened it, and under the
/// profile editor.
constexpr int HorizontalSortingOrder = PopupSortingOrder + 10;
constexpr float Seconds = 0.25f;
constexpr float RiseDelay = 0.15f;
constexpr float HorizontalHeight = 580;

LeaderboardViewSettings BoardSettings() {
  return {.mode = LeaderboardViewSettings::Mode::Summary,
          .showModeButtons = false,
          .showDescription = false,
          .decorateRecord = [](Node& record) { record.Add<CustomScoreRecordView>(); }};
}

// Both symbols lie in one button, and UseBackLook shows one of them at a time. A click runs Hide
// in either look, and Hide tells close from back by whether the hall of fame is active, not by the
// symbol.
Element CloseOrBack(TournamentLevelUIController::View& view) {
  return ButtonWith("buttonClose", tone::Red, ButtonSize::Icon,
                    Stack{Symbol("close", IconSize::Small)
                              .Name("spriteButtonClose")
                              .Into(view.spriteButtonClose),
                          Symbol("left", IconSize::Small)
                              .Name("spriteButtonBack")
                              .Hidden()
                              .Into(view.spriteButtonBack)})
      .Into(view.buttonClose);
}

Element UprightBoard(TournamentLevelUIController::View& view) {
  const Element buttons =
      Row{IconButton("buttonHallofFame", "crown", tone::Gold).Into(view.buttonHallofFame),
          PrimaryButton("buttonPlay", "Play").Part("label", view.textBtnPlay).Into(view.buttonPlay),
          SymbolButton("buttonInfo", "info", tone::Plum).Into(view.buttonInfo)}
          .Gap(space::Small);
  return Column{Title("").Name("textTitle").Into(view.textTitle),
                LeaderboardBoard("leaderboardUI", BoardSettings()).Into(view.leaderboardUI).Grow(),
                buttons}
      .Name("rectBoard")
      .Gap(space::Small)
      .Padding(space::Medium)
      .Fill()
      .Into(view.rectBoard);
}

Element HallOfFame(TournamentLevelUIController::View& view) {
  return Column{
      Title("Hall of Fame"),
      Stack{LeaderboardBoard("hallOfFameUI", BoardSettings()).Into(view.hallOfFameUI).Fill(),
            Column{Icon("crown", IconSize::Hero),
                   Heading("No crowns yet. Win them in the weekly tournaments!")}
                .Name("rectEmptyGroup")
                .Hidden()
                .Into(view.rectEmptyGroup)}
          .Grow()
          .Stretch()}
      .Name("rectHallOfFame")
      .Gap(space::Small)
      .Padding(space::Medium)
      .Fill()
      .Hidden()
      .Into(view.rectHallOfFame);
}

Element AlongTheBottom(TournamentLevelUIController::View& view, float height) {
  return LeaderboardBoard("leaderboardHorizontalUI", BoardSettings())
      .Into(view.leaderboardHorizontalUI)
      .Padding(space::Small)
      .Behind(Sheet(palette::Paper).Fill())
      .Height(height);
}

}  // namespace

// The upright sheet and the bottom board get separate canvases because they need different sorting
// orders, though one component drives both through the same View. The component is added after
// both are built, since it takes the View with the references already filled in.
void TournamentLevelUIController::AddToMenu(Node& root) {
  View view;
  Node& canvas = ScreenCanvas("TournamentLevelUIController", SortingOrder).Build(root);
  InSafeArea({Sheet(palette::Paper)
                  .Name("background")
                  .Fill({space::Small, space::Small, space::Small, space::Small})
                  .Into(view.background)
                  .With({UprightBoard(view), HallOfFame(view)}),
              CloseOrBack(view).At(anchor::TopRight, {-space::Medium, -space::Medium})})
      .Build(canvas);
  Node& above = ScreenCanvas("TournamentBoardAlongTheBottom", HorizontalSortingOrder).Build(root);
  InSafeArea({AlongTheBottom(view, HorizontalHeight).Along(anchor::Bottom, space::Small)})
      .Build(above);
  // The board says itself which book and which list it shows, and along the bottom the popup
  // that opened it does.
  for (const Ref<LeaderboardView>& list :
       {view.leaderboardUI, view.hallOfFameUI, view.leaderboardHorizontalUI}) {
    list->Parts().titleText->GetNode().SetActive(false);
  }
  canvas.Add<TournamentLevelUIController>(view);
}

// Fills only the bottom list and the close button with its symbols; the upright board, its
// buttons, the background and the hall of fame stay null in this View. That is why OnWake, OnStart
// and others test those references before use, and why Show takes the bottom shape here whatever
// it is asked for. The board's height is the slot's own.
void TournamentLevelUIController::AddToLevel(Node& root, Node& slot) {
  View view;
  AlongTheBottom(view, slot.Size().y).Fill().Build(slot);
  CloseOrBack(view).At(anchor::TopRight, {space::Tiny, space::Tiny}).Build(slot);
  // The result names the book above it.
  view.leaderboardHorizontalUI->Parts().titleText->GetNode().SetActive(false);
  root.AddChild("TournamentLevelUIController").Add<TournamentLevelUIController>(view);
}

void TournamentLevelUIController::OnWake() {
  if (!IsInstance()) return;
  for (const Ref<LeaderboardView>& list :
       {view.leaderboardUI, view.leaderboardHorizontalUI, view.hallOfFameUI}) {
    if (list) list->GetNode().SetActive(false);
  }
  for (const Ref<Node>& node : {view.background, view.rectEmptyGroup, view.rectHallOfFame}) {
    if (node) node->SetActive(false);
  }
  if (view.buttonPlay) view.buttonPlay->GetNode().SetActive(false);
  if (view.buttonHallofFame) view.buttonHallofFame->GetNode().SetActive(false);

  view.buttonClose->onClick.Connect(this, &TournamentLevelUIController::Hide);
  if (view.buttonPlay) {
    view.buttonPlay->onClick.Connect(this, &TournamentLevelUIController::ButtonPlay_OnClick);
    view.buttonHallofFame->onClick.Connect(this, &TournamentLevelUIController::ShowHallOfFame);
    view.buttonInfo->onClick.Connect(this, [] {
      if (const auto popup = WeeklyIntroductionPopupUIController::Instance()) popup->Show();
    });
  }
}

void TournamentLevelUIController::OnStart() {
  if (!IsInstance()) return;
  // The bottom list is given no listeners: OnLeaderboardDataLoaded writes to the play button's
  // label, which exists only with the upright board.
  if (MainMenuUIController::Instance() && view.leaderboardUI) {
    view.leaderboardUI->onDurationEnded.Connect(
        this, &TournamentLevelUIController::OnTournamentDurationEnded);
    view.leaderboardUI->onLeaderboardLoaded.Connect(
        this, &TournamentLevelUIController::OnLeaderboardDataLoaded);
  }
  if (view.buttonHallofFame) {
    view.buttonHallofFame->SetInteractable(false);
    view.hallOfFameUI->onLeaderboardLoaded.Connect(
        this, &TournamentLevelUIController::OnLeaderboardDataLoaded);
  }
  if (view.buttonPlay) view.buttonPlay->SetInteractable(false);
  view.buttonClose->GetNode().SetActive(false);
  StartRoutine(AllowHallOfFameRoutine());
}

// The flag serves as a lock here: ShowHallOfFame returns at once while it is true, and the end of
// the upright board's opening tween clears it.
Routine TournamentLevelUIController::AllowHallOfFameRoutine() {
  co_await NextFrame();
  co_await NextFrame();
  // Until a weekly list has finished opening, the hall of fame stays shut.
  isShowingHoF = true;
}

float TournamentLevelUIController::SlideWidth() const {
  return view.background ? view.background->Size().x : GetNode().Root().Size().x;
}

Ref<LeaderboardView> TournamentLevelUIController::CurrentView() const {
  return isHorizontalMode ? view.leaderboardHorizontalUI : view.leaderboardUI;
}

// ---- Opening

void TournamentLevelUIController::Show(const LevelMetadata& levelMetadata, bool isHorizontal) {
  if (isOpened) return;
  isCompleted = false;
  isHorizontalMode = isHorizontal || !view.leaderboardUI;
  // Only the address is kept, and it is read again on play, on a return from the hall of fame and
  // at the end of a window, so the metadata must outlive the board's use of it.
  metadata = &levelMetadata;
  buttonCloseInitPos = view.buttonClose->GetNode().AnchoredPosition();
  if (isHorizontalMode) {
    board = &view.leaderboardHorizontalUI->GetNode();
    boardInitPos = board->AnchoredPosition();
    return ShowWlTournament();
  }
  board = view.rectBoard;
  boardInitPos = board->AnchoredPosition();
  Node& background = *view.background;
  background.SetActive(true);
  // With the sheet resting at x 20 and 1000 wide, it slides from -980 to 20. The list starts
  // loading only after it has arrived.
  TweenAnchoredMoveX(background, background.AnchoredPosition().x, Seconds)
      .From(background.AnchoredPosition().x - SlideWidth())
      .Ease(Ease::OutSine)
      .Unscaled()
      .OnComplete([this] { ShowWlTournament(); });
}

void TournamentLevelUIController::ShowWlTournament() {
  if (std::exchange(isShowingWl, true)) return;
  if (view.textTitle) view.textTitle->SetText(metadata->title);
  Node& close = view.buttonClose->GetNode();
  // A list that is out of the hierarchy drops what it loads.
  board->SetActive(true);
  LoadTournament();
  // Along the bottom, whatever opened the board also closes it.
  if (isHorizontalMode) {
    isOpened = true;
    TweenAnchoredMoveY(board, boardInitPos.y, Seconds)
        .From(boardInitPos.y - board->Size().y)
        .Delay(RiseDelay)
        .Ease(Ease::OutBack)
        .Unscaled();
    return;
  }
  close.SetActive(true);
  Tween opening;
  // Whether the board was already open picks the animation. A first opening scales in at the
  // resting place; a return from the hall of fame finds the board and the button one width to the
  // right and slides them back.
  if (!std::exchange(isOpened, true)) {
    TweenShortcuts::ScaleIn(close, Seconds).Ease(Ease::OutQuad);
    opening = TweenShortcuts::ScaleIn(board, Seconds).Ease(Ease::OutSine);
  } else {
    TweenAnchoredMove(close, buttonCloseInitPos, Seconds).Ease(Ease::InSine).Unscaled();
    opening = TweenAnchoredMove(board, boardInitPos, Seconds).Ease(Ease::InSine).Unscaled();
  }
  UseBackLook(false);
  opening.OnComplete([this] {
    isShowingHoF = false;
    SetButtonsInteractable(true);
  });
}

// Hides the two buttons until the list answers, because the label and the effect of play depend on
// whether the player has a record. The node is switched on before its id is set, as an inactive
// list drops what it loads.
void TournamentLevelUIController::LoadTournament() {
  if (view.buttonPlay) view.buttonPlay->GetNode().SetActive(false);
  if (view.buttonHallofFame) view.buttonHallofFame->GetNode().SetActive(false);
  const Ref<LeaderboardView> list = CurrentView();
  list->GetNode().SetActive(true);
  list->SetLeaderboardId(ServerManager::GetTournamentId(metadata->title), isHorizontalMode,
                         /*isTournament=*/true);
}

void TournamentLevelUIController::OnLeaderboardDataLoaded(int32_t /*recordsCount*/,
                                                          bool playerHasRecord) {
  // Both upright lists report here, and the flags tell which of them the answer is taken to be
  // from.
  if (isShowingWl) {
    isCompleted = playerHasRecord;
    view.textBtnPlay->SetText(playerHasRecord ? "Play Again" : "Play");
    for (const Ref<Button>& button : {view.buttonPlay, view.buttonHallofFame}) {
      TweenShortcuts::ScaleIn(button, Seconds).Ease(Ease::OutSine);
    }
  } else if (isShowingHoF && !playerHasRecord && view.hallOfFameUI->Records().empty()) {
    // Needs a board with no records at all: with three other players on it and this one missing,
    // the list stays uncovered.
    TweenShortcuts::ScaleIn(view.rectEmptyGroup, Seconds);
  }
}

// ---- Playing

void TournamentLevelUIController::ButtonPlay_OnClick() {
  if (!metadata) return;
  // A new attempt starts from an empty page.
  if (isCompleted) UserData::ResetLevel(LevelMode::Normal, metadata->levelNumber);
  Level::Select(LevelMode::Normal, metadata->levelNumber);
  LoadingController::Instance()->SceneTransition(scenes::Menu, scenes::Game);
}

void TournamentLevelUIController::OnClick_EditProfile() {
  if (const Ref<ProfileUIController> editor = ProfileUIController::Instance()) editor->Show();
}

// ---- The hall of fame

void TournamentLevelUIController::ShowHallOfFame() {
  if (std::exchange(isShowingHoF, true)) return;
  SetButtonsInteractable(false);
  const float width = SlideWidth();
  Node& close = view.buttonClose->GetNode();
  TweenAnchoredMoveX(close, buttonCloseInitPos.x + width, Seconds).Ease(Ease::InSine).Unscaled();
  TweenAnchoredMoveX(board, boardInitPos.x + width, Seconds)
      .Ease(Ease::InSine)
      .Unscaled()
      .OnComplete([this, width] {
        board->SetActive(false);
        Node& hallOfFame = *view.rectHallOfFame;
        hallOfFame.SetActive(true);
        view.rectEmptyGroup->SetActive(false);
        // The weekly flag falls before the hall of fame starts loading, so that its answer is not
        // handled as a weekly one. The list is also active before it gets its id, or it would drop
        // the records.
        isShowingWl = false;
        view.hallOfFameUI->GetNode().SetActive(true);
        view.hallOfFameUI->SetLeaderboardId(std::string(HallOfFameBoardId), false, false);
        UseBackLook(true);
        TweenAnchoredMoveX(view.buttonClose, buttonCloseInitPos.x, Seconds).Unscaled();
        TweenAnchoredMoveX(hallOfFame, boardInitPos.x, Seconds)
            .From(boardInitPos.x + width)
            .Ease(Ease::InSine)
            .Unscaled();
      });
}

// ---- Closing

void TournamentLevelUIController::Hide() {
  if (!isOpened) return;
  const float width = SlideWidth();
  Node& close = view.buttonClose->GetNode();
  // With the hall of fame up, this is a step back and not a close. isOpened stays true, so
  // ShowWlTournament slides the weekly board back instead of scaling it in.
  if (view.rectHallOfFame && view.rectHallOfFame->IsActive()) {
    TweenAnchoredMoveX(close, buttonCloseInitPos.x + width, Seconds).Ease(Ease::InSine).Unscaled();
    TweenAnchoredMoveX(view.rectHallOfFame, boardInitPos.x + width, Seconds)
        .Ease(Ease::InSine)
        .Unscaled()
        .OnComplete([this] {
          view.rectHallOfFame->SetActive(false);
          isShowingHoF = false;
          ShowWlTournament();
        });
    return;
  }
  isShowingWl = false;
  if (isHorizontalMode) {
    TweenAnchoredMoveY(board, boardInitPos.y - board->Size().y, Seconds)
        .Ease(Ease::InSine)
        .Unscaled()
        .OnComplete([this] {
          // The next Show takes whatever position it finds as the resting place. Left down, a
          // board 580 high would come to rest 580 lower at the next opening.
          board->SetAnchoredPosition(boardInitPos);
          board->SetActive(false);
          view.buttonClose->GetNode().SetActive(false);
          isOpened = false;
        });
    return;
  }
  Node& background = *view.background;
  const Vec2 backgroundPos = background.AnchoredPosition();
  for (Node* node : {&*board, &close, &background}) {
    TweenAnchoredMoveX(*node, node->AnchoredPosition().x - width, Seconds)
        .Ease(Ease::InSine)
        .Unscaled();
  }
  // One call tidies up for all three slides. It runs on unscaled time like them; on scaled time a
  // paused game would hold it back and isOpened would stay true, so Show would refuse to open.
  DelayedCall(this, Seconds, [this, backgroundPos] {
    for (const Ref<Node>& node : {Ref<Node>(view.buttonClose->GetNode()), board, view.background}) {
      node->SetActive(false);
    }
    view.buttonClose->GetNode().SetAnchoredPosition(buttonCloseInitPos);
    board->SetAnchoredPosition(boardInitPos);
    view.background->SetAnchoredPosition(backgroundPos);
    isOpened = false;
  }).Unscaled();
}

// ---- The end of a window

void TournamentLevelUIController::OnTournamentDurationEnded() {
  if (!metadata) return;
  // The lambda captures nothing: a capture would live in the lambda object, which is gone after
  // this statement, while parameters live in the coroutine's own frame until it ends. The id is
  // also fixed here, before the wait.
  StartRoutine([](Ref<TournamentLevelUIController> self, std::string id) -> Routine {
    const std::optional<TournamentData> tournament = co_await TournamentsManager::GetTournament(id);
    if (!self) co_return;
    // A server that still reports the window as it was must not have the board reload for ever.
    const int64_t windowEnd = tournament ? tournament->endActive : 0;
    // With a stored end of 1000, another report of 1000 stops here, and one of 2000 is stored and
    // reloads the board. A failed lookup counts as 0, so two in a row reload it once at most.
    if (windowEnd == std::exchange(self->reloadedForWindowEnd, windowEnd)) co_return;
    ServerManager::Instance()->ForceFetchWLResult();
    self->LoadTournament();
  }(this, ServerManager::GetTournamentId(metadata->title)));
}

void TournamentLevelUIController::SetButtonsInteractable(bool interactable) const {
  for (const Ref<Button>& button : {view.buttonPlay, view.buttonHallofFame}) {
    if (button) button->SetInteractable(interactable);
  }
}

void TournamentLevelUIController::UseBackLook(bool isBack) const {
  view.spriteButtonClose->SetActive(!isBack);
  view.spriteButtonBack->SetActive(isBack);
}

}  // namespace peel
