/*
 * Sets up the level's display and answers questions that span several widget groups: what covers
 * the page, how much room is left, and how the whole display leaves and returns. Waking arranges
 * the widgets, starting fits the canvas and the board, and a routine finishes the setup once the
 * level is known. Measurements pick the weekly or the general bars at the time of the call. Hiding
 * and showing each run on a sequence of their own, which a repeated call replaces, and share the
 * flags that tell whether the tray is away.
 */
#include "level_ui/in_game_ui_controller.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "level_ui/powerups/powerup_ui.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/scene_names.h"
#include "shell/screen_orientation_controller.h"

namespace peel {
namespace {

/// The tray of a Hard or Premium book in the linear chain.
constexpr Color HardLevelColor = Color::Hex(0xF8CFC8);

// A linear level of 0 means the book has no place in the chain, so a Hard or Premium book outside
// it keeps the ordinary look.
bool IsChallengeOfChain(const LevelMode& mode, int64_t level) {
  return (mode == LevelMode::Hard || mode == LevelMode::Premium) &&
         LinearFtueBooksController::GetLinearLevel(mode, level) != 0;
}

}  // namespace

// `bars` is kept here as well because the copy in HudWeekly is private to it.
InGameUIController::InGameUIController(const HudView& view)
    : HudCanvases(view.canvases),
      HudBoard(view.board),
      HudButtons(view.buttons),
      HudCounters(view.counters),
      HudPowerUps(view.powerUps),
      HudResultButtons(view.result),
      HudHearts(view.healthPointUI),
      HudSpecialItem(view.rectSpecialItem),
      HudWeekly(view.bars, view.weekly),
      bars(view.bars),
      slider(view) {}

// The level starts to show and hide things in its own start, so the layout is settled before that.
void InGameUIController::OnWake() {
  SetupCanvas();
  SetupButtons(*this);
  SetupCounters(GetNode().Root().Name() == scenes::Game);
  // An event level's stars fly to its milestone bar instead.
  const Ref<GameController> level = GameController::Instance();
  if (level && level->IsGameControllerEventType()) HideFreePrizeV2();
  SetupResultButtons();
  if (AppController::Instance()->HidePowerUps()) HidePowerupButtons();
}

void InGameUIController::OnStart() {
  // The canvas is fitted before the board is set up, the same order as on a rotation, where the
  // sticker spacing follows the fit.
  GetCanvas().Fit();
  SetupBoard();
  ScreenOrientationController::Instance()->onScreenOrientationChanged.Connect(this, [this] {
    GetCanvas().Fit();
    UpdateBoardStickerUISpacing();
  });
  StartRoutine(SetupForLevelRoutine());
}

Routine InGameUIController::SetupForLevelRoutine() {
  // Both conditions matter: the lines below dereference the game, and the choice of look depends
  // on a level number other than 0.
  co_await WaitUntil([] {
    const auto game = GameController::Instance();
    return game && game->CurrentLevel() != 0;
  });
  const GameController& game = *GameController::Instance();
  if (game.IsDaily() || !AppController::IsBookmarkEnabled()) PowerUpBookmark()->SetActive(false);
  if (!GameController::IsLinearFTUEEnabledOnStart()) co_return;

  SetupLinearButtons();
  if (IsChallengeOfChain(game.CurrentLevelMode(), game.CurrentLevel())) {
    SetupHardLevelLook(HardLevelColor);
    TintBoard(HardLevelColor);
  }
}

bool InGameUIController::IsWeeklyLeaderboardEnabled() const {
  return GameController::Instance()->IsWeeklyLeaderboardEnabled();
}

// The tray's world rectangle, grown to take in the captions that are showing. With a tray from -10
// to -6 and a caption reaching -5.5, the cover is 4.5 high and its top is -5.5. Hidden or absent
// captions add nothing.
Rect InGameUIController::BoardCover() const {
  Rect cover = WorldRectOf(BoardUI());
  for (const Ref<Node>& caption : Captions()) {
    if (caption && caption->IsActiveInHierarchy()) cover = cover.Union(WorldRectOf(*caption));
  }
  return cover;
}

float InGameUIController::GetBoardOffset() const { return BoardCover().Size().y; }

float InGameUIController::GetTopBoardYPosition() const { return BoardCover().max.y; }

float InGameUIController::GetRectTopButtonsOffset() const {
  return WorldRectOf(*bars.general.rectTopButtons).Size().y;
}

float InGameUIController::GetRectBottomButtonsOffset() const {
  return WorldRectOf(*bars.rectBottomButtons).Size().y;
}

// Screen y grows upwards, so the reach is the bar's lower edge minus the lowest edge of what hangs
// there. For a bar ending at 1800, hearts down to 1680 and a note down to 1720, the room is 120.
float InGameUIController::RoomBelowTopBar() const {
  const HudUpperBars& upper = IsWeeklyLeaderboardEnabled() ? bars.weekly : bars.general;
  const float barBottom = ScreenRectOf(*upper.rectTopButtons).min.y;
  // Starting from 0 keeps the result from going negative when nothing hangs below the bar.
  float room = 0;
  const auto reach = [&](const Node& below) {
    room = std::max(room, barBottom - ScreenRectOf(below).min.y);
  };
  if (const Ref<Node> hearts = ShownHearts()) reach(*hearts);
  if (IsWeeklyLeaderboardEnabled()) reach(ComboBar());
  for (const Ref<Node>& note : notesBelowTopBar) {
    if (note && note->IsActiveInHierarchy()) reach(*note);
  }
  return room;
}

void InGameUIController::AddNoteBelowTopBar(Ref<Node> note) {
  // Notes are not taken off the list again; RoomBelowTopBar passes over those that are gone or
  // hidden.
  if (std::ranges::find(notesBelowTopBar, note) == notesBelowTopBar.end()) {
    notesBelowTopBar.push_back(std::move(note));
  }
}

// The corners are the lower left, from the left column and the tray's top, and the upper right,
// from the right column and the top bar's lower edge. It measures the tray itself, without the
// captions that BoardCover adds.
Rect InGameUIController::OpenScreenRect() const {
  const HudUpperBars& upper = IsWeeklyLeaderboardEnabled() ? bars.weekly : bars.general;
  return {{ScreenRectOf(*upper.rectLeftButtons).max.x, ScreenRectOf(BoardUI()).max.y},
          {ScreenRectOf(*upper.rectRightButtons).min.x, ScreenRectOf(*upper.rectTopButtons).min.y}};
}

void InGameUIController::HideInGameUIAnimation(float duration, bool onlyHideBoard) {
  hideInGameUISequence.Kill();
  // Unscaled time keeps the animation going when the game's time scale is 0. The flags change
  // inside the callback, together with the start of the slides.
  hideInGameUISequence = MakeSequence(*this).Unscaled().InsertCallback(0, [=, this] {
    const HudUpperBars& upper = IsWeeklyLeaderboardEnabled() ? bars.weekly : bars.general;
    isAllInGameUIHiding = true;
    isOnlyBoardHiding = onlyHideBoard;
    SetWelcomeGiftInteractable(false);
    // The side columns leave in both cases; `onlyHideBoard` spares just the top and the bottom
    // bar.
    slider.HideSides(upper, duration);
    if (!onlyHideBoard) slider.HideTopAndBottom(upper, duration);
    slider.HideBoard(duration);
  });
}

void InGameUIController::ShowInGameUIAfterEventLevelComplete(float duration, Callback<> onStart,
                                                             Callback<> onComplete) {
  // The hiding flag is left alone here, since the tray stays away. The shop button goes in every
  // case, the special item and the city notifications only in the linear chain.
  ShowBars(duration, std::move(onStart), std::move(onComplete), [this] {
    HideShopButton();
    if (!GameController::IsLinearFTUEEnabledOnStart()) return;
    HideSpecialItem();
    HideButtonCityNotifications();
  });
}

void InGameUIController::ShowInGameUIAnimationAfterHiding(float duration, Callback<> onStart,
                                                          Callback<> onComplete) {
  ShowBars(duration, std::move(onStart), std::move(onComplete), [this, duration] {
    // Cleared as the tray starts back, not when it has arrived.
    isAllInGameUIHiding = false;
    slider.ShowBoard(duration);
  });
}

void InGameUIController::ShowBars(float duration, Callback<> onStart, Callback<> onComplete,
                                  std::function<void()> alongside) {
  const auto slideBack = [this, duration, alongside = std::move(alongside)] {
    // Hiding made the welcome gift deaf to taps; it answers again once the bars have finished
    // their slide.
    slider.ShowBars(GameController::Instance()->IsReverse(), duration)
        .Owner(*this)
        .OnComplete([this] { SetWelcomeGiftInteractable(true); });
    alongside();
  };
  showInGameUISequence.Kill();
  // The slide is started by a callback and is not part of this sequence. The interval makes the
  // sequence last as long as the slide; without it `onComplete` would come at once.
  showInGameUISequence = MakeSequence(*this)
                             .Unscaled()
                             .InsertCallback(0, slideBack)
                             .AppendInterval(duration)
                             .OnStart(std::move(onStart))
                             .OnComplete(std::move(onComplete));
}

void InGameUIController::ShowResultOverlay() {
  // The buttons are lifted above the overlay before it fades in, so that it does not dim them.
  SetButtonsOrder(AboveResultSortingIndex);
  FadeResultOverlayIn();
}

}  // namespace peel
