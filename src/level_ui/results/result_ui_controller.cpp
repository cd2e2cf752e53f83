/*
 * Runs the classic result screen from the first fade to the player's way out. Setters fill in the
 * reward, thumbnail and title first; Show then takes a Standing, lets ResultRules choose, and lays
 * the steps on one sequence by passing a running time from one Add method to the next. Buttons
 * stay locked until their step unlocks them. Next, Menu and Hard Mode go through TryLeave, so one
 * of them wins, while the bonus button pays through a callback after a video.
 */
#include "level_ui/results/result_ui_controller.h"

#include <fmt/format.h>

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/parts/button_look.h"
#include "core/kit/parts/chunk.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_library.h"
#include "economy/reward_so_extensions.h"
#include "economy/rows/reward_group_ui.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/capture/screen_capture_controller.h"
#include "level_ui/results/result_confetti.h"
#include "menus/books/normal_levels_unlocker.h"
#include "menus/main/menu_snapshots.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/first_time_level.h"
#include "shell/app_controller.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

using ResultRules::ComingSoon;
using ResultRules::Navigation;
using TweenShortcuts::ScaleIn;

constexpr float Seconds = 0.25f;
constexpr float WobbleSeconds = 0.75f;
constexpr float WobbleAmplitude = 0.25f;
constexpr float BadgeInterval = 0.375f;
constexpr float CaptionSeconds = 0.5f;
constexpr float CaptionStartX = -200;
// Longer than the 0.25 seconds a photo takes to scale in, so one photo has settled before the next
// appears.
constexpr float PhotoInterval = 0.35f;
constexpr float DetailStartY = -30;
constexpr float BurstSeconds = 3;
constexpr float ConfettiSeconds = 2;
constexpr float GiftPunchDegrees = 8;
constexpr float GiftPunchSeconds = 0.6f;
constexpr float GiftRestSeconds = 2;
constexpr Vec2 BonusPopupButtons{0, 415};

GameController& Game() { return *GameController::Instance(); }

Tween WobbleIn(AnyNode node) {
  return ScaleIn(node, WobbleSeconds).Ease(Ease::OutElastic, WobbleAmplitude);
}

}  // namespace

void ResultUIController::OnWake() {
  // Read now, before this play's win is stored.
  isReplay = Level::GetScore(Level::SelectedType(), Level::GetSelected(Level::SelectedType())) > 0;

  // A button is locked until the show sequence enables it, so a tap during its entrance does
  // nothing. Greying is turned off so that the locked time does not show as a disabled look.
  const auto bind = [this](Button& button, void (ResultUIController::*handler)()) {
    button.SetInteractable(false);
    button.GetNode().Get<ui::ButtonLook>().SetGreysOut(false);
    button.onClick.Connect(this, handler);
  };
  bind(*view.buttonNext, &ResultUIController::ButtonNext_OnClick);
  bind(*view.buttonMenu, &ResultUIController::ButtonMenu_OnClick);
  bind(*view.buttonHardMode, &ResultUIController::ButtonHardMode_OnClick);
  bind(*view.buttonBonusReward, &ResultUIController::ButtonBonusReward_OnClick);
  bind(*view.buttonDownload, &ResultUIController::ButtonDownload_OnClick);
}

// Also the guard for AddCollectibleSteps, which uses the metadata without a null check and expects
// at least one picture. It relies on isReplay, so it gives the right answer after OnWake.
bool ResultUIController::HasCollectibleStickers() const {
  const LevelMetadata* metadata = Game().Metadata();
  return metadata && !metadata->collectibles.empty() && !isReplay &&
         !GameController::IsLinearFTUEEnabledOnStart();
}

// Call it before Show, since Arrange reads `reward` to pick the texts and to reveal the row. A
// null reward is ignored and leaves an earlier one in place. The keys are recorded here without a
// bonus.
void ResultUIController::SetReward(RewardPtr newReward) {
  if (!newReward) return;
  reward = std::move(newReward);
  view.rewardGroup->SetupReward(*reward, /*withNativeSize=*/true);
  ResultRules::RecordEarnedKeys(*reward);
}

void ResultUIController::SetBookThumbnail(const std::string& spriteName) {
  view.imageBookThumbnail->SetSprite(Assets::Get().FindSprite(spriteName));
}

void ResultUIController::SetBookTitle(const std::string& title) {
  view.textBookTitle->SetText(title);
}

void ResultUIController::ChangeTextCompletedToDaily() {
  view.textCompleted->SetText("Challenge Completed!");
}

// A burst apart from the one in the show sequence. Arrange cuts it, so one that is still running
// ends when Show begins.
void ResultUIController::ShowConfettiBurst() {
  view.particleConfettiBurst->Pop(/*withPoppers=*/false);
  view.particleConfettiBurst->Dismiss(BurstSeconds);
}

// ---- Showing

ResultRules::Standing ResultUIController::Standing() const {
  const LevelMode& mode = Game().CurrentLevelMode();
  const int64_t level = Game().CurrentLevel();
  const auto unlocker = NormalLevelsUnlocker::Instance();
  // `mode` is kept as a reference, so a Standing is meant for use at once and not for storing. A
  // level is ahead of turn when a video unlocked it and the level before has no score: level 12
  // counts while 11 is at 0. Without an unlocker the answer is false.
  return {.mode = mode,
          .isNewLevelAvailable = isNewLevelAvailable,
          .isReplay = isReplay,
          .hasFTUE = Game().FirstTime().HasFTUE(),
          .isAheadOfTurn =
              unlocker && unlocker->IsUnlockedViaRV(level) && Level::GetScore(mode, level - 1) == 0,
          .forceRedirectToMenu = AppController::ForceRedirectToMenu()};
}

void ResultUIController::Show(Callback<> onComplete) {
  // A second call returns here and never runs its onComplete.
  if (std::exchange(isShowing, true)) return;
  const ResultRules::Standing standing = Standing();
  Arrange(standing);

  TweenSequences::Initialize(sequenceShow, this);
  // With the board shown and no stickers or label, the board starts at 0.25, the confetti at 0.5
  // and the badges at 0.875, 1.25 and 1.625. The bonus follows at 2.0 and the way on at 2.25.
  float time = AddBoardSteps();
  if (HasCollectibleStickers()) time = AddCollectibleSteps(time);
  time = AddComingSoonSteps(time, ResultRules::ChooseComingSoon(standing));
  time = AddBonusStep(time);
  AddNavigationStep(time, ResultRules::ChooseNavigation(standing));
  // The interval is appended behind the last tween. In the plain case that one ends at 2.5
  // seconds, so onComplete runs at 2.75, when the way on can already be pressed.
  sequenceShow.AppendInterval(Seconds).OnComplete([this, onComplete] {
    view.particleConfetti->Dismiss(ConfettiSeconds);
    onComplete();
  });

  // A separate loop of 0.6 seconds of shaking and 2 of rest, so the gift keeps moving after the
  // show sequence has ended.
  TweenSequences::Loop(sequenceButtonReward, this)
      .Append(
          PunchRotation(view.rectGiftBoxIcon, GiftPunchDegrees, GiftPunchSeconds, {.vibrato = 9}))
      .AppendInterval(GiftRestSeconds);
  view.imageOverlay->SetActive(true);
  TweenShortcuts::FadeIn(view.imageOverlay, ui::DimmerOpacity, Seconds).Ease(Ease::InQuint);
}

// Settles whatever must be in place before the first tween. The content root goes active here,
// while the pieces inside keep their own hidden state until their step comes.
void ResultUIController::Arrange(const ResultRules::Standing& standing) {
  view.particleConfettiBurst->Cut();
  view.content->SetActive(true);
  const bool isSpecial = standing.mode == LevelMode::Hard || standing.mode == LevelMode::Premium;
  if (isSpecial && MenuSnapshots::IsLinearFTUEEnabledOnStart()) {
    view.imageBoard->SetTone(ui::tone::Gold);
  }

  // An empty caption hides the whole note, not just its text.
  const std::string caption = ResultRules::NewBookCaption(
      standing, UserData::TotalCompletedNormalLevel(), AppController::Instance()->LevelsUnlocked(),
      LevelMode::Normal.Chapter().LevelCountFromAllChapters());
  view.textNewBookInfo->SetText(caption);
  view.newBookInfo->SetActive(!caption.empty());

  // Without a reward the row stays hidden and the button keeps the texts it was built with, which
  // offer a free hint or compass. With one, the same button offers to double it.
  if (!reward) return;
  view.goRewards->SetActive(true);
  view.textBonusReward->SetText("Double Rewards");
  view.textRewardDetail->SetText("Watch a short video");
}

float ResultUIController::AddBoardSteps() {
  const AppController& app = *AppController::Instance();
  // Starting at 0.25 lets the overlay finish its fade of the same length first.
  float time = Seconds;
  if (!app.HideResultUIBoard()) {
    sequenceShow.Insert(time, WobbleIn(view.rectBoard));
    // Moves on by 0.25 although the wobble lasts 0.75, so the confetti goes off while the board is
    // still swinging.
    time += Seconds;
  }
  sequenceShow.InsertCallback(time, [this] { ShowConfetti(); });
  view.buttonDownload->SetInteractable(true);
  // The two icons are children of the board, but the download button sits beside it and so appears
  // even when the board is hidden.
  for (const AnyNode node :
       {AnyNode(view.iconThumb), AnyNode(view.iconComplete), AnyNode(view.buttonDownload)}) {
    time += BadgeInterval;
    sequenceShow.Insert(time, WobbleIn(node));
  }
  return time + BadgeInterval;
}

void ResultUIController::ShowConfetti() {
  SoundController::PlayResultConfettiSFX();
  view.particleConfetti->Pop(/*withPoppers=*/Screen::Get().IsPortrait());
  onConfettiShown.Raise();
}

// Three photos put the caption at `time`, the photos 0.5, 0.85 and 1.2 seconds later, and the next
// step 1.8 seconds later.
float ResultUIController::AddCollectibleSteps(float time) {
  const std::vector<std::string>& pictures = Game().Metadata()->collectibles;
  const int count = static_cast<int>(pictures.size());
  view.collectibles->SetActive(true);
  view.collectibleStickerText->SetText(count == 1
                                           ? "You got a collectible photo"
                                           : fmt::format("You got {} collectible photos", count));
  sequenceShow.Insert(time, TweenAnchoredMoveX(view.collectibleStickerText, 0, Seconds)
                                .From(CaptionStartX)
                                .ShowOnStart(view.collectibleStickerText));
  time += CaptionSeconds;
  for (const std::string& picture : pictures) {
    // The cells are created now, before the sequence plays, so the row has its final layout from
    // the start; the callback just reveals the photo. It keeps its own copy of the Ref, because
    // `cell` ends with the loop pass.
    const Ref<ResultUICollectibleSticker> cell = ResultUICollectibleSticker::AddTo(
        *view.collectibleStickersLayout, Assets::Get().FindSprite(picture), count);
    sequenceShow.InsertCallback(time, [cell] { cell->Reveal(); });
    time += PhotoInterval;
  }
  return time + Seconds;
}

float ResultUIController::AddComingSoonSteps(float time, ComingSoon label) {
  if (label == ComingSoon::None) return time;
  // The parent is activated at once and the lines inside scale in later.
  view.rectComingSoonParent->SetActive(true);
  sequenceShow.Insert(time, ScaleIn(view.rectComingSoon, Seconds));
  if (label == ComingSoon::WithHardModeSuggestion) {
    sequenceShow.Insert(time + Seconds, ScaleIn(view.goLabelHardModeSuggestion, Seconds));
  }
  // Both kinds of label take 0.5 seconds, so a plain one leaves the suggestion's slot empty.
  return time + 2 * Seconds;
}

float ResultUIController::AddBonusStep(float time) {
  sequenceShow.Insert(time, ScaleIn(view.buttonBonusReward, Seconds).OnComplete([this] {
    view.buttonBonusReward->SetInteractable(true);
    view.shineEffectGiftBoxIcon->Play();
    // This tween is created when the button has finished growing, so it is not part of
    // sequenceShow and the returned time leaves it out. The detail line slides in 0.25 seconds
    // later, and Unscaled keeps it running at normal speed if game time is slowed.
    TweenAnchoredMoveY(view.rectRewardDetail, 0, Seconds)
        .From(DetailStartY)
        .Delay(Seconds)
        .Ease(Ease::OutBack, TweenShortcuts::Overshoot)
        .Unscaled()
        .ShowOnStart(view.rectRewardDetail);
  }));
  return time + Seconds;
}

// Reveals one of three buttons that share a place. The other two stay hidden and locked.
void ResultUIController::AddNavigationStep(float time, Navigation navigation) {
  const Ref<Button> button = navigation == Navigation::Next   ? view.buttonNext
                             : navigation == Navigation::Menu ? view.buttonMenu
                                                              : view.buttonHardMode;
  sequenceShow.Insert(
      time, ScaleIn(button, Seconds).OnComplete([button] { button->SetInteractable(true); }));
}

// ---- The ways on

bool ResultUIController::TryLeave() {
  view.buttonBonusReward->SetInteractable(false);
  view.buttonDownload->SetInteractable(false);
  // Gives true on the first call and false from then on, as nothing resets isLeaving. The bonus
  // and download buttons are locked in either case.
  return !std::exchange(isLeaving, true);
}

void ResultUIController::ButtonNext_OnClick() {
  if (!TryLeave()) return;
  TweenShortcuts::FadeOutDeactivate(view.imageOverlay, Seconds).Ease(Ease::InQuint);
  // Raised at once, while the overlay is still fading, so listeners must not count on a cleared
  // screen.
  onButtonNextClicked.Raise();
}

void ResultUIController::ButtonMenu_OnClick() {
  if (TryLeave()) Game().GoToMenu();
}

void ResultUIController::ButtonHardMode_OnClick() {
  if (!TryLeave()) return;
  // Set before GoToMenu, so the request is already there when the menu looks for it.
  AppController::SetIsRequestHardModePage(true);
  Game().GoToMenu();
}

// ---- The bonus

void ResultUIController::ButtonBonusReward_OnClick() {
  const std::string placement =
      ResultRules::BonusPlacement(Game().CurrentLevelMode(), reward != nullptr);
  // Drawn before the video and copied into `pay`, so the choice cannot change while it plays. It
  // is used just when the level had no reward.
  const RewardPtr powerUp =
      Random::Shared().Value() < 0.5f ? RewardLibrary::Compass() : RewardLibrary::Hint();
  const auto pay = [this, powerUp] {
    // The offer is withdrawn when the payment runs and not on the click, so a video that does not
    // lead to payment leaves the button up.
    view.buttonBonusReward->SetActive(false);
    view.rectRewardDetail->SetActive(false);
    if (reward) {
      PayRewardAgain();
    } else {
      RewardPopupOptions options({powerUp});
      options.buttonParentPos = BonusPopupButtons;
      RewardPopupController::Instance()->Show(options);
    }
  };
  AppController::Instance()->PayAfterRewardedAd(placement, {this, pay});
}

// Expects a reward, which `pay` has checked. A special bonus is claimed in place of the second
// payment, not on top of it. Progress is saved before the row changes, so the payment does not
// depend on the animation finishing.
void ResultUIController::PayRewardAgain() {
  const RewardPtr special = ResultRules::SpecialDailyBonus();
  (special ? special : reward)->Claim();
  TibController::Instance()->SaveProgress();
  if (!special) return view.rewardGroup->SetDoubleAmount(/*withAnim=*/true);

  // Matching icons mean one cell can hold both: 20 shown and 5 special become a larger amount
  // there. Otherwise the row is rebuilt as a bundle of the two.
  if (special->IconRewardPopUp() == reward->IconRewardPopUp()) {
    view.rewardGroup->AddedAmount(RewardSOExtensions::PaidAmount(*special));
  } else {
    view.rewardGroup->SetupReward(RewardBundleSO({reward, special}), /*withNativeSize=*/true);
  }
  view.rewardGroup->RevealOneByOne();
}

// ---- Saving the picture

void ResultUIController::ButtonDownload_OnClick() {
  ScreenCaptureController::Instance()->OfferVideoForPicture(
      {this, &ResultUIController::CapturePicture});
}

void ResultUIController::CapturePicture() {
  // The listed nodes are the download button and its two faces, the video icon group and the
  // success label.
  ScreenCaptureController::Instance()->CaptureFrom(
      *this, {view.buttonDownload, view.rectDownloadIconGroup, view.rectDownloadSuccessGroup},
      Game().IsDaily());
}

}  // namespace peel
