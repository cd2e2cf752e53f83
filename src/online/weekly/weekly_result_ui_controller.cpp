/*
 * Presents the result of a weekly book: score, money, picture, tournament board and the buttons
 * that lead on. AddTo builds the screen with its popup hidden and places the board in its slot,
 * and OnWake connects the buttons. Show first resets what an earlier state may have left visible,
 * then lays out the whole entrance on one sequence with times counted from a common start. The
 * bonus and navigation buttons accept clicks only when their own entrance has finished. The
 * score's wave runs apart from that sequence and starts when its node is enabled.
 */
#include "online/weekly/weekly_result_ui_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_library.h"
#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/routine/waits.h"
#include "level_ui/capture/screen_capture_controller.h"
#include "level_ui/results/result_confetti.h"
#include "level_ui/results/result_rules.h"
#include "level_ui/results/tilted_frame.h"
#include "online/tournaments/tournament_level_ui_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/first_time_level.h"
#include "shell/app_controller.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

using namespace ui;
using TweenShortcuts::ScaleIn;

constexpr int SortingOrder = 50;
constexpr float ColumnWidth = 1140;
constexpr Vec2 ThumbnailSize{360, 450};
constexpr Vec2 BoardSlotSize{ColumnWidth, 620};
constexpr Vec2 BonusSize{760, 170};
constexpr float Seconds = 0.25f;
constexpr float WobbleSeconds = 0.75f;
constexpr float WobbleAmplitude = 0.25f;
constexpr float BadgeDelay = 0.15f;
constexpr float MoneyDelay = 0.3f;
// The five steps count from `start` in Show, not from one another. With the board shown, start is
// 0.6, so the confetti comes at 0.65 s, the medal at 1.025 s, the download button at 1.4 s, the
// bonus at 1.775 s and the navigation at 2.025 s.
constexpr float ConfettiStep = 0.05f;
constexpr float CompleteStep = 0.425f;
constexpr float DownloadStep = 0.8f;
constexpr float BonusStep = 1.175f;
constexpr float NavigationStep = 1.425f;
constexpr float DetailRise = 30;
constexpr float ConfettiSeconds = 2;
constexpr float BurstSeconds = 3;
constexpr float WaveDelay = 0.25f;
constexpr float GiftPunchDegrees = 8;
constexpr float GiftPunchSeconds = 0.6f;
constexpr float GiftRestSeconds = 2;
constexpr Vec2 BonusPopupButtons{0, 415};

// Dereferences the instance without a check, so a GameController must exist whenever this screen
// is used.
GameController& Game() { return *GameController::Instance(); }

Tween WobbleIn(AnyNode node) {
  return ScaleIn(node, WobbleSeconds).Ease(Ease::OutElastic, WobbleAmplitude);
}

// The high score badge and the information label are alternatives, and Show brings in one of them.
// The label is stored twice in the view, as the node to show and as the text to set.
Element Score(WeeklyResultUIController::View& view) {
  return Column{
      Panel({Line("New High Score!", style::Heading.Colored(palette::White))}, palette::Red)
          .Name("rectNewHighScore")
          .Hidden()
          .Into(view.rectNewHighScore),
      Label("", style::Title.Sized(150).On(tone::Orange))
          .Name("scoreText")
          .Size(560, 190)
          .Add<WeeklyResultUIControllerScoreText>()
          .Into(view.scoreText)
          .Hidden(),
      Label("", style::Caption.Colored(palette::Paper))
          .Name("rectScoreInformation")
          .Size(560, 110)
          .Hidden()
          .Into(view.rectScoreInformation)
          .Into(view.textScoreInformation),
      Row{SymbolButton("buttonInfo", "info", tone::Plum).Hidden().Into(view.buttonInfo),
          Pill({Icon("coin", IconSize::Small), Line("", style::Heading.Colored(palette::White))
                                                   .Name("textRewardMoney")
                                                   .Into(view.textRewardMoney)})
              .Name("rectMoneyGroup")
              .Hidden()
              .Into(view.rectMoneyGroup)}
          .Gap(space::Small)};
}

Element BookFrame(WeeklyResultUIController::View& view) {
  return TiltedFrame(ThumbnailSize)
      .Part("label", view.textBookTitle)
      .Into(view.imageBookThumbnail)
      .With({Icon("thumbs-up", 140)
                 .CenteredAt(anchor::TopLeft, {-10, -40})
                 .Hidden()
                 .Into(view.iconThumb),
             Icon("sports-medal", 150)
                 .CenteredAt(anchor::TopRight, {0, -50})
                 .Hidden()
                 .Into(view.iconComplete),
             ButtonWith("buttonDownload", tone::Sky, Vec2(170),
                        Stack{Icon("framed-picture", 96)
                                  .Name("rectDownloadIconGroup")
                                  .Into(view.rectDownloadIconGroup),
                              Label("", style::Caption.On(tone::Sky))
                                  .Name("rectDownloadSuccessGroup")
                                  .Fill(space::Tiny)
                                  .Hidden()
                                  .Into(view.rectDownloadSuccessGroup)}
                            .Fill())
                 .CenteredAt(anchor::Left, {0, 0})
                 .Hidden()
                 .Into(view.buttonDownload)});
}

Element Bonus(WeeklyResultUIController::View& view) {
  // The gift is stored both as a node, which Show shakes, and as its shine effect, which plays
  // once the button has arrived.
  const Element offer =
      Row{Symbol("video", 80), Line("Bonus Reward", style::Heading.Sized(58).On(tone::Sky)),
          Icon("wrapped-gift")
              .Add<ImageShineEffect>()
              .Into(view.rectGiftBoxIcon)
              .Into(view.shineEffectGiftBoxIcon)}
          .Gap(space::Small);
  return Column{ButtonWith("buttonBonusReward", tone::Sky, BonusSize, offer)
                    .Hidden()
                    .Into(view.buttonBonusReward),
                Line("A free hint or compass", style::Caption.Colored(palette::Paper))
                    .Name("rectRewardDetail")
                    .Size(BonusSize.x, 60)
                    .Hidden()
                    .Into(view.rectRewardDetail)}
      .Gap(0);
}

Element Navigation(WeeklyResultUIController::View& view) {
  // The buttons share one place in a stack, so the layout is the same whichever of them Show
  // brings in.
  return Stack{PrimaryButton("buttonNextLevel", "Next").Hidden().Into(view.buttonNextLevel),
               PrimaryButton("buttonMenu", "Menu").Hidden().Into(view.buttonMenu),
               ColorButton("buttonHardMode", "Hard Mode", tone::Red)
                   .Size(ButtonSize::Large)
                   .Hidden()
                   .Into(view.buttonHardMode)}
      .Size(ButtonSize::Large);
}

}  // namespace

// ---- The score's wave

void WeeklyResultUIControllerScoreText::OnWake() { customText = GetNode().Get<Text>(); }

void WeeklyResultUIControllerScoreText::SetText(const std::string& text) {
  // Set before it first shows, which is when it wakes.
  if (!customText) customText = GetNode().Get<Text>();
  plain = text;
  customText->SetText(text);
}

// Runs on each activation of the node; the handle `wave` lets a restart replace the earlier
// routine instead of adding a second one that writes to the same text.
void WeeklyResultUIControllerScoreText::OnEnable() { RestartRoutine(wave, WaveRoutine()); }

Routine WeeklyResultUIControllerScoreText::WaveRoutine() {
  co_await WaitRealSeconds(WaveDelay);
  // Takes the text without tags, since the loop below writes its tags into the same component. A
  // later SetText replaces `plain`, and the wave goes on with the new text from its next frame.
  plain = customText->PlainText();
  // Counts real time, so the wave does not depend on the game's time scale.
  for (float t = 0;; t += Clock::Get().RealDeltaTime()) {
    std::string waved;
    for (size_t i = 0; i < plain.size(); ++i) {
      // The index shifts the phase, so neighbouring characters are at different points of the same
      // sine. The offset stays between -scalar2 and scalar2; at t = 0 the first character has
      // offset 0.
      const float offset = scalar2 * std::sin(timeScalar * (t + scalar * static_cast<float>(i)));
      // Wraps single bytes, which suits the digits that Show sets; a character of several bytes
      // would be torn apart by the tags.
      waved += fmt::format("<voffset={:.1f}px>{}</voffset>", offset, plain[i]);
    }
    customText->SetText(waved);
    co_await NextFrame();
  }
}

// ---- Building

void WeeklyResultUIController::AddTo(Node& root) {
  View view;
  Node& canvas = ScreenCanvas("WeeklyResultUIController", SortingOrder).Build(root);
  Backdrop(palette::Night).Name("imageOverlay").Hidden().Into(view.imageOverlay).Build(canvas);
  InSafeArea(
      {Column{Ribbon("Completed!"), Row{BookFrame(view), Score(view)}.Gap(space::Medium),
              // A taller screen shows more of the board.
              Stack().Name("rectBoardSlot").Size(BoardSlotSize).Grow().Into(view.rectBoardSlot),
              Bonus(view), Navigation(view)}
           .Name("rectPopup")
           .Gap(space::Small)
           // The ribbon keeps clear of the screen's top edge, as on the other results.
           .Fill({0, space::Large, 0, space::Small})
           .Hidden()
           .Into(view.rectPopup)})
      .Build(canvas);
  PartyConfetti("particleConfetti").Into(view.particleConfetti).Build(canvas);
  PartyConfetti("particleConfettiBurst").Into(view.particleConfettiBurst).Build(canvas);
  // The view is passed as a copy and not moved, because the next line still reads the slot from
  // it.
  canvas.Add<WeeklyResultUIController>(view);
  TournamentLevelUIController::AddToLevel(root, *view.rectBoardSlot);
}

void WeeklyResultUIController::OnWake() {
  if (!IsInstance()) return;
  // Reset disables buttons that then scale in while still disabled, so greying is turned off to
  // keep their colours during the entrance.
  const auto bind = [this](Button& button, void (WeeklyResultUIController::*handler)()) {
    button.GetNode().Get<ButtonLook>().SetGreysOut(false);
    button.onClick.Connect(this, handler);
  };
  bind(*view.buttonNextLevel, &WeeklyResultUIController::ButtonNext_OnClick);
  bind(*view.buttonMenu, &WeeklyResultUIController::ButtonMenu_OnClick);
  bind(*view.buttonBonusReward, &WeeklyResultUIController::ButtonBonusReward_OnClick);
  bind(*view.buttonDownload, &WeeklyResultUIController::ButtonDownload_OnClick);
  // The info button says nothing more than the screen does.
  view.buttonInfo->GetNode().Get<ButtonLook>().SetGreysOut(false);
}

void WeeklyResultUIController::OnStart() {
  // The controller is passed as a parameter because a coroutine keeps its parameters in its own
  // frame, while captures would vanish with the temporary lambda after the first wait.
  StartRoutine([](Ref<WeeklyResultUIController> self) -> Routine {
    co_await NextFrame();
    // The controller may be destroyed during the frame's wait, so the reference is checked before
    // it is used. The answer is taken once here, so a score stored later in this play does not
    // turn it into a replay.
    if (self)
      self->isReplay =
          Level::GetScore(Level::SelectedType(), Level::GetSelected(Level::SelectedType())) > 0;
  }(this));
}

void WeeklyResultUIController::SetBookThumbnail(std::string_view thumbnail) {
  view.imageBookThumbnail->SetSprite(Assets::Get().FindSprite(thumbnail));
}

void WeeklyResultUIController::SetBookTitle(std::string_view title) {
  view.textBookTitle->SetText(title);
}

// The burst ends by itself after its time, or earlier when Show cuts it.
void WeeklyResultUIController::ShowConfettiBurst() {
  view.particleConfettiBurst->Pop(/*withPoppers=*/false);
  view.particleConfettiBurst->Dismiss(BurstSeconds);
}

// ---- Showing

bool WeeklyResultUIController::CanGoToNextLevel() const {
  // All three conditions must hold for Show to offer the next level; otherwise it offers the menu.
  // This relies on isReplay, which is set one frame after the start.
  const LevelMode& mode = Game().CurrentLevelMode();
  return mode == LevelMode::Normal && Game().FirstTime().HasFTUE() && !isReplay;
}

// Puts what the sequence brings in back to hidden, and disables the bonus and navigation buttons
// until their tweens enable them. The reward detail is not included, because the bonus button's
// tween hides it when it starts.
void WeeklyResultUIController::Reset() {
  for (const Ref<Button>& button :
       {view.buttonNextLevel, view.buttonMenu, view.buttonBonusReward}) {
    button->SetInteractable(false);
  }
  for (const Ref<Node>& node :
       {view.rectPopup, view.rectMoneyGroup, view.iconThumb, view.iconComplete,
        view.rectScoreInformation, view.rectNewHighScore, Ref<Node>(view.scoreText->GetNode()),
        Ref<Node>(view.imageOverlay->GetNode())}) {
    node->SetActive(false);
  }
  for (const Ref<Button>& button : {view.buttonBonusReward, view.buttonNextLevel, view.buttonInfo,
                                    view.buttonMenu, view.buttonDownload}) {
    button->GetNode().SetActive(false);
  }
}

void WeeklyResultUIController::Show(int score, int oldScore, int rewardMoney,
                                    Callback<> onComplete) {
  // A call while the screen is already showing is dropped whole, so its onComplete does not run
  // either.
  if (std::exchange(isShowing, true)) return;
  view.particleConfettiBurst->Cut();
  view.textRewardMoney->SetText(std::to_string(rewardMoney));
  view.scoreText->SetText(std::to_string(score));
  Reset();
  // An equal score is not a new high score: 50 after 40 is one, 40 after 40 is not. The largest
  // int stands for no earlier score this week, and as no score exceeds it, a first score takes the
  // branch with the information label.
  const bool isNewHighScore = score > oldScore;
  view.textScoreInformation->SetText(oldScore == std::numeric_limits<int>::max()
                                         ? "Your first score this week"
                                         : fmt::format("Best this week: {}", oldScore));

  TweenSequences::Initialize(sequenceShow, this);
  // One round lasts 2.6 s, a shake of 0.6 s and a rest of 2 s. It runs as its own loop, so the
  // show sequence can still come to an end.
  TweenSequences::Loop(sequenceButtonReward, this)
      .Append(
          PunchRotation(view.rectGiftBoxIcon, GiftPunchDegrees, GiftPunchSeconds, {.vibrato = 9}))
      .AppendInterval(GiftRestSeconds);

  const bool hidesBoard = AppController::Instance()->HideResultUIBoard();
  // With the board hidden, start equals the time at which the popup is activated, so the score
  // comes in at once. Otherwise it waits 0.35 s longer, while the popup wobbles in.
  const float start = hidesBoard ? Seconds : 0.6f;
  // Without the book and its board, the score and the ways on must still show.
  // The picture's frame, which carries its badges and the download button.
  view.imageBookThumbnail->GetNode().Parent()->SetActive(!hidesBoard);
  view.rectBoardSlot->SetActive(!hidesBoard);
  sequenceShow.InsertCallback(Seconds, [this, hidesBoard] {
    view.rectPopup->SetActive(true);
    view.imageOverlay->GetNode().SetActive(true);
    // Opaque, so that the heading of the linear result below does not show through.
    TweenShortcuts::FadeIn(view.imageOverlay, 1, Seconds).Ease(Ease::InQuint);
    // Without the board the popup simply appears, and the tournament is neither shown nor loaded
    // from here.
    if (hidesBoard) return;
    WobbleIn(view.rectPopup);
    // Without metadata there is no book to show a tournament for, and the slot stays empty.
    if (const LevelMetadata* metadata = Game().Metadata()) {
      TournamentLevelUIController::Instance()->Show(*metadata, /*isHorizontal=*/true);
    }
  });
  // For a new high score the badge and the info button follow the score by 0.15 s and the money by
  // 0.3 s. Otherwise label, info button and money come in together with the score.
  sequenceShow.InsertCallback(start, [this, isNewHighScore] {
    WobbleIn(view.scoreText->GetNode());
    if (isNewHighScore) {
      WobbleIn(view.rectNewHighScore).Delay(BadgeDelay);
      WobbleIn(view.buttonInfo).Delay(BadgeDelay);
      WobbleIn(view.rectMoneyGroup).Delay(MoneyDelay);
    } else {
      for (const AnyNode node : {AnyNode(view.rectScoreInformation), AnyNode(view.buttonInfo),
                                 AnyNode(view.rectMoneyGroup)}) {
        WobbleIn(node);
      }
    }
  });
  sequenceShow.InsertCallback(start + ConfettiStep, [this] { ShowConfetti(); });
  // Inserted even when the board is hidden; the medal and the download button then stay unseen,
  // because the frame above them is inactive.
  sequenceShow.Insert(start + CompleteStep, WobbleIn(view.iconComplete));
  // Unlike the other buttons, this one accepts clicks from the moment it appears, as Reset only
  // hides it.
  view.buttonDownload->SetInteractable(true);
  sequenceShow.Insert(start + DownloadStep, WobbleIn(view.buttonDownload));
  sequenceShow.Insert(start + BonusStep,
                      ScaleIn(view.buttonBonusReward, Seconds)
                          .OnStart([this] { view.rectRewardDetail->SetActive(false); })
                          .OnComplete([this] {
                            view.shineEffectGiftBoxIcon->Play();
                            view.buttonBonusReward->SetInteractable(true);
                            // Ends at the detail's own position and starts 30 units below that
                            // value: for y = 100 it moves from 70 to 100. The node stays hidden
                            // through the delay and is shown when the move begins.
                            TweenAnchoredMoveY(view.rectRewardDetail,
                                               view.rectRewardDetail->AnchoredPosition().y, Seconds)
                                .From(view.rectRewardDetail->AnchoredPosition().y - DetailRise)
                                .Delay(Seconds)
                                .Ease(Ease::OutBack, TweenShortcuts::Overshoot)
                                .Unscaled()
                                .ShowOnStart(view.rectRewardDetail);
                          }));
  // Chosen once and captured by value, because the local is gone by the time the tween completes.
  const Ref<Button> navigation = CanGoToNextLevel() ? view.buttonNextLevel : view.buttonMenu;
  sequenceShow.Insert(start + NavigationStep, ScaleIn(navigation, Seconds).OnComplete([navigation] {
    navigation->SetInteractable(true);
  }));
  // The interval is added after the last tween, which is the navigation button's. With start at
  // 0.6 that one ends at 2.275 s, so onComplete runs at about 2.525 s.
  sequenceShow.AppendInterval(Seconds).OnComplete([this, onComplete] {
    view.particleConfetti->Dismiss(ConfettiSeconds);
    onComplete();
  });
}

void WeeklyResultUIController::ShowConfetti() {
  SoundController::PlayResultConfettiSFX();
  // The poppers are used only on a portrait screen.
  view.particleConfetti->Pop(/*withPoppers=*/Screen::Get().IsPortrait());
  onConfettiShown.Raise();
}

// ---- The ways on

void WeeklyResultUIController::ButtonNext_OnClick() {
  // Disabled first, so that a second click cannot raise the event again. The step to the next
  // level is left to whoever listens to onButtonNextClicked.
  view.buttonNextLevel->SetInteractable(false);
  TweenShortcuts::FadeOutDeactivate(view.imageOverlay, Seconds).Ease(Ease::InQuint);
  onButtonNextClicked.Raise();
}

void WeeklyResultUIController::ButtonMenu_OnClick() {
  view.buttonMenu->SetInteractable(false);
  Game().GoToMenu();
}

void WeeklyResultUIController::ButtonBonusReward_OnClick() {
  const std::string placement =
      ResultRules::BonusPlacement(Game().CurrentLevelMode(), /*hasRewards=*/false);
  // Drawn anew on each click and kept in a member, because `pay` runs later and captures only the
  // controller. Values below 0.5 give the compass, the others the hint.
  reward = Random::Shared().Value() < 0.5f ? RewardLibrary::Compass() : RewardLibrary::Hint();
  // The offer is withdrawn only here, so the button stays available as long as the payment has not
  // happened.
  const auto pay = [this] {
    view.buttonBonusReward->GetNode().SetActive(false);
    view.rectRewardDetail->SetActive(false);
    RewardPopupOptions options({reward}, 0, "");
    options.buttonParentPos = BonusPopupButtons;
    RewardPopupController::Instance()->Show(options);
  };
  AppController::Instance()->PayAfterRewardedAd(placement, {this, pay});
}

// ---- Saving the picture

void WeeklyResultUIController::ButtonDownload_OnClick() {
  // The picture is not taken on the click itself, but when the capture controller calls back.
  ScreenCaptureController::Instance()->OfferVideoForPicture(
      {this, &WeeklyResultUIController::CapturePicture});
}

void WeeklyResultUIController::CapturePicture() {
  // The button goes along with both of its icon groups, the picture icon and the success label,
  // which lie on top of each other in BookFrame.
  ScreenCaptureController::Instance()->CaptureFrom(
      *this, {view.buttonDownload, view.rectDownloadIconGroup, view.rectDownloadSuccessGroup},
      Game().IsDaily());
}

}  // namespace peel
