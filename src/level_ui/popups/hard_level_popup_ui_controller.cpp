/*
 * Shows a short card that names a level's difficulty and holds the level paused until its timeline
 * ends. AddTo builds the canvas hidden and puts the controller on a node of its own;
 * AnnounceRoutine then waits for the simulation, decides whether this level gets a card and picks
 * the layout before it calls Show. Show pauses the level and starts one unscaled sequence, into
 * which AnimatePart puts the same moves for board, ribbon and icon. That sequence ends in two
 * steps: the canvas goes off when the overlay has faded, and Finish resumes the level when the
 * last tween is done.
 */
#include "level_ui/popups/hard_level_popup_ui_controller.h"

#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "economy/reward_library.h"
#include "engine/base/screen.h"
#include "engine/tween/tween_graphics.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/modes/tutorial_hooks.h"

namespace peel {
namespace {

using namespace ui;

/// Heights above the middle of the screen.
struct CardLayout {
  float boardHeight, boardY, ribbonY, iconY;
};
// Both layouts keep the parts at the same distance from the board's top edge. With rewards that
// edge is at -150 + 820 / 2 = 260, and for a replay at -113 + 428 / 2 = 101; the ribbon is 26
// below it and the icon 221 above it in each. A new board height needs all four numbers worked out
// again.
constexpr CardLayout WithRewards{820, -150, 234, 481};
constexpr CardLayout ForReplay{428, -113, 75, 322};
constexpr float BoardWidth = PopupWidth;
constexpr float RibbonWidth = 700;
constexpr float RibbonClearance = 130;
constexpr Vec2 RewardSize{200, 250};

// The timeline, in seconds.
constexpr float FadeInSeconds = 0.25f;
constexpr float DropInSeconds = 0.35f;
// The drop out runs from 1.35 to 2.15, the overlay's fade from 1.5 to 1.85 and the parts' fade
// from 1.7 to 2.4, so the whole sequence lasts 2.4 seconds.
constexpr float DropOutAt = 1.35f, DropOutSeconds = 0.8f;
constexpr float OverlayFadeAt = 1.5f, OverlayFadeSeconds = 0.35f;
constexpr float FadeOutAt = 1.7f, FadeOutSeconds = 0.7f;

constexpr float DropInHeight = 600, DropInOvershoot = 0.7f;
constexpr float DropOutMargin = 500, DropOutOvershoot = 1.5f;
constexpr float LastOpacity = 0.4f;

Element Part(const Element& element, float y, Ref<CanvasGroup>& group) {
  return element.CenteredAt(anchor::Center, {0, y}).Add<CanvasGroup>().Into(group);
}

Element Board(HardLevelPopupUIController::View& view) {
  const Element rewards =
      Panel({Caption("Win it to get"),
             Picture(RewardLibrary::GachaPackRare()->IconRewardItem(), RewardSize)})
          .Name("rewardBoard")
          .Gap(space::Tiny)
          .Stretch()
          .Into(view.rewardBoard);
  return Card({Title("").Name("descriptionText").Into(view.descriptionText), rewards}, tone::Paper)
      .Name("rectBoard")
      .Gap(space::Medium)
      .Padding({space::Large, RibbonClearance, space::Large, space::Medium})
      .Size(BoardWidth, WithRewards.boardHeight);
}

Element Emblem() {
  constexpr float Size = IconSize::Hero;
  return Stack{Rays(2 * Size, palette::Orange), Icon("fire", Size),
               Twinkles(Vec2(2 * Size, Size), IconSize::Small)}
      .Name("rectIconHard")
      .Size(Size, Size);
}

void MoveTo(const CanvasGroup& part, float y) { part.GetNode().SetAnchoredPosition({0, y}); }

}  // namespace

void HardLevelPopupUIController::AddTo(Node& root) {
  View view;
  const Elements parts{
      Dimmer().Into(view.imageOverlay),
      Part(Emblem(), WithRewards.iconY, view.icon),
      Part(Board(view), WithRewards.boardY, view.board),
      Part(Ribbon("Hard Level", tone::Red).Width(RibbonWidth), WithRewards.ribbonY, view.ribbon),
  };
  view.canvas = ScreenCanvas("HardLevelPopup", PopupSortingOrder, parts).Hidden().Build(root);
  // The constructor takes the View by value, so every reference must be filled before this. The
  // separate node keeps the routine and the sequence off the canvas, which is switched off between
  // shows.
  root.AddChild("HardLevelPopupUIController").Add<HardLevelPopupUIController>(view);
}

Routine HardLevelPopupUIController::AnnounceRoutine() {
  co_await WaitUntil([] {
    const auto level = GameController::Instance();
    return level && level->HasSimulationStarted();
  });
  const GameController& level = *GameController::Instance();
  const LevelMode& mode = level.CurrentLevelMode();
  // Level 0 of the linear sequence gets no card, nor does any level while the linear sequence is
  // off.
  if (!GameController::IsLinearFTUEEnabledOnStart() || level.CurrentLinearLevel() == 0) co_return;
  if (level.IsFinished() || (mode != LevelMode::Hard && mode != LevelMode::Premium)) co_return;

  view.descriptionText->SetText(mode == LevelMode::Hard ? "No Sticker Number" : "Bigger Map");
  // A score above zero means that the level was won before, so the reward board is left out. This
  // has to come before Show, because AnimatePart takes each part's present position as its place
  // of rest.
  if (Level::GetScore(mode, level.CurrentLevel()) > 0) UseReplayLayout();
  Show();
}

void HardLevelPopupUIController::UseReplayLayout() {
  view.rewardBoard->SetActive(false);
  view.board->GetNode().SetSize({BoardWidth, ForReplay.boardHeight});
  MoveTo(*view.board, ForReplay.boardY);
  MoveTo(*view.ribbon, ForReplay.ribbonY);
  MoveTo(*view.icon, ForReplay.iconY);
}

void HardLevelPopupUIController::Show() {
  // A second call while the card is up does nothing, so the level is not paused twice and the
  // timeline does not restart.
  if (std::exchange(isShowing, true)) return;
  GameController& level = *GameController::Instance();
  // The pause is taken in this object's name, and Finish must release it with the same one.
  level.PauseGame(this);
  // A pause during a tutorial leaves these on.
  level.DisableTouchStickerInput();
  level.DisableStickerUIInput();
  CameraController::Instance()->SetInputEnabled(false);
  AnimateShowSequence();
}

void HardLevelPopupUIController::AnimateShowSequence() {
  view.canvas->SetActive(true);
  sequenceShow.Kill();
  sequenceShow = MakeSequence(*this).Unscaled().OnComplete([this] { Finish(); });
  for (const Ref<CanvasGroup>& part : {view.board, view.ribbon, view.icon}) AnimatePart(*part);

  // Runs at 1.85 seconds, ahead of Finish at 2.4, so IsShowing already answers false while the
  // level is still paused.
  const auto hide = [this] {
    isShowing = false;
    view.canvas->SetActive(false);
  };
  sequenceShow.Insert(OverlayFadeAt,
                      TweenFade(view.imageOverlay, 0, OverlayFadeSeconds).OnComplete(hide));
}

void HardLevelPopupUIController::AnimatePart(CanvasGroup& part) const {
  Node& node = part.GetNode();
  // Read before the tweens are made, since the drop in starts 600 above this place and ends on it.
  const Vec2 rest = node.AnchoredPosition();
  // Positions count from the middle of the screen, so a full height and the margin put a part well
  // past the lower edge: with a height of 1920 it goes to -2420.
  const float belowScreen = -(Screen::Get().Size().y + DropOutMargin);
  sequenceShow.Insert(0, TweenFade(part, 1, FadeInSeconds).From(0))
      .Insert(0, TweenAnchoredMove(node, rest, DropInSeconds)
                     .From(rest + Vec2(0, DropInHeight))
                     .Ease(Ease::OutBack, DropInOvershoot))
      .Insert(DropOutAt, TweenAnchoredMoveY(node, belowScreen, DropOutSeconds)
                             .Ease(Ease::InBack, DropOutOvershoot))
      .Insert(FadeOutAt, TweenFade(part, LastOpacity, FadeOutSeconds));
}

void HardLevelPopupUIController::Finish() {
  GameController& level = *GameController::Instance();
  // Cleared before the level resumes, so that nothing the resume sets off still finds a tutorial
  // running.
  level.Tutorial().isTutorialRunning = false;
  level.UnpauseGame(this);
}

}  // namespace peel
