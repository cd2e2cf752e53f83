/*
 * Runs the milestone popup from request to close. ShowPopup stores the request and Open resets the
 * stage, then the first tap on Collect plays a timeline that ends in ShowPrize, which grants the
 * reward and rewires the same button to Hide. Hide shrinks the window, sends power-ups to the HUD,
 * lifts the pause and reports completion. The nodes are reused from show to show, so each step
 * that moves or hides something has a counterpart that puts it back. isShowing stays true from
 * Open until the closing tween is done.
 */
#include "events/level/event_reward_popup_ui_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "economy/popup/popup_prize_ui.h"
#include "economy/reward_so_extensions.h"
#include "engine/base/screen.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

constexpr const char* MultiplierPlacement = "liveops_reward_multiplier";
constexpr float PunchStrength = 0.35f;
constexpr float PunchSeconds = 0.2f;
constexpr Punch RewardPunch{.vibrato = 5, .elasticity = 1};
constexpr float SlideDistance = 500;
constexpr float SlideSeconds = 0.35f;
// Times ending in At count from the tap on Collect; those ending in After count from the moment
// the pouch or box starts to open, except AfterBalls, which is the pause before that moment.
constexpr float DecorAt = 0.65f;
constexpr float DecorDrop = 300;
constexpr float BallsAt = 1;
constexpr float BallRise = 400;
constexpr float BallStagger = 0.04f;
constexpr float BallFallSeconds = 0.3f;
constexpr float AfterBalls = 0.4f;
constexpr float LidRise = 150;
constexpr float LidSeconds = 0.35f;
constexpr float GiftBoxPrizeAfter = 0.85f;
constexpr float ShakeDegrees = 10;
constexpr float ShakeSeconds = 1;
constexpr Punch ShakePunch{.vibrato = 9, .elasticity = 1};
constexpr float PouchBurstAfter = 0.75f;
constexpr float PouchPrizeAfter = 1.05f;
constexpr float DoubledCloseSeconds = 1.5f;

Ref<InGameUIController> Hud() { return InGameUIController::Instance(); }

}  // namespace

void EventRewardPopupUIController::OnWake() {
  view.popup->overlay->SetActive(false);
  // The resting places of the lid and the balls are read before any tween has moved them. Read
  // later, they could be taken in mid-flight, and every following show would be off.
  giftBoxTopInitPos = view.giftboxTop->AnchoredPosition();
  for (const Ref<Node>& ball : view.balls) {
    ballOriginalLocalPositionsY.push_back(ball->AnchoredPosition().y);
  }
  DeactivateAll();
  view.doubleClaimButton->onClick.Connect(this,
                                          &EventRewardPopupUIController::ButtonMultiplier_OnClick);
}

// Clears the stage but leaves the overlay and the content alone, which OnWake, Open and Hide
// switch themselves.
void EventRewardPopupUIController::DeactivateAll() const {
  for (const Ref<Node>& node : {view.pouchParent, view.decor, view.giftboxParent, view.titleEvent,
                                view.ballsParent, view.giftboxRay, view.pouchRay}) {
    node->SetActive(false);
  }
  view.doubleClaimButton->SetActive(false);
  view.collectButton->SetActive(false);
  view.collectButtonRV->SetActive(false);
  view.confetti->GetNode().SetActive(false);
}

RewardPtr EventRewardPopupUIController::RewardOf(int milestone) const {
  const Ref<EventController> event = EventControllerHelper::Instance()->GetController(eventType);
  const RewardList& list =
      GameController::IsLinearFTUEEnabledOnStart() ? event->RewardsLinearFtue() : event->Rewards();
  // Milestones count from zero, so GiftBoxMilestone, 9, is the tenth entry.
  return list.at(static_cast<size_t>(milestone));
}

// The pointers are borrowed, not owned. The order is the same on each call for the same rewards,
// which OnMultiplied relies on when it pairs prize i with cell i.
std::vector<const RewardSO*> EventRewardPopupUIController::Prizes() const {
  std::vector<const RewardSO*> prizes;
  RewardSOExtensions::ForEach(
      rewards, [&prizes](const RewardSO& reward, int) { prizes.push_back(&reward); });
  return prizes;
}

void EventRewardPopupUIController::ShowPopup(int milestoneIndex, Callback<> onComplete,
                                             Callback<> onClaimed) {
  // Storing the request before this test would let it take over the open popup, whose own
  // milestone would then never be claimed nor offered again.
  if (isShowing) return;
  mileStoneIndex = milestoneIndex;
  // A list of one, so that Prizes() can open a bundle in it the same way as a single reward.
  rewards = {RewardOf(milestoneIndex)};
  onPopupComplete = std::move(onComplete);
  onClaim = std::move(onClaimed);
  Open(/*asGiftBox=*/milestoneIndex == GiftBoxMilestone);
}

void EventRewardPopupUIController::Open(bool asGiftBox) {
  isShowing = true;
  // The gift box comes after the win, when there is no play left to pause.
  if (!asGiftBox) GameController::Instance()->PauseGame(this);
  isGiftBox = asGiftBox;
  isMultiplied = false;
  // The buttons of the power-ups about to be won stop updating, so that the count does not jump
  // when the prize is granted, ahead of the flight that Hide starts. Hide resumes them.
  if (const Ref<InGameUIController> hud = Hud()) {
    for (const RewardSO* prize : Prizes()) {
      if (const auto* powerUp = prize->As<RewardPowerUpSO>()) {
        if (const Ref<PowerupUI> button = hud->PowerUp(powerUp->Type())) button->PauseUpdateUI();
      }
    }
  }

  // The last show may have left the button disabled, the lid raised or a handler connected.
  // Disconnecting first means that the connection made below is the only one, and one tap starts
  // one opening.
  view.collectButton->SetInteractable(true);
  cells.Clear();
  DeactivateAll();
  view.giftboxTop->SetAnchoredPosition(giftBoxTopInitPos);
  view.collectButton->onClick.Disconnect(this);
  view.collectButtonRV->onClick.Disconnect(this);

  view.popup->overlay->SetActive(true);
  TweenShortcuts::FadeIn(view.popup->overlay, ui::DimmerOpacity, ui::PopInSeconds);
  view.popup->group->SetInteractable(true);
  view.collectButton->SetActive(true);
  view.titleEvent->SetActive(true);
  view.collectButtonImageShineEffect->Play();
  TweenShortcuts::ScaleIn(view.content, ui::PopInSeconds);
  (asGiftBox ? view.giftboxParent : view.pouchParent)->SetActive(true);
  (asGiftBox ? view.giftboxRay : view.pouchRay)->SetActive(true);
  view.collectButton->onClick.Connect(this, &EventRewardPopupUIController::CollectTransition);
}

void EventRewardPopupUIController::CollectTransition() {
  // A timeline left from an earlier opening must not go on firing callbacks into this one.
  collectSequence.Kill();
  view.giftboxRay->SetActive(false);
  view.pouchRay->SetActive(false);
  // The whole gift box is punched, lid included, but for the pouch just the icon, as its parent is
  // scaled separately when it bursts.
  PunchScale(isGiftBox ? view.giftboxParent : view.pouchIcon, PunchStrength, PunchSeconds,
             RewardPunch)
      .Unscaled();
  // These are read before anything slides. Each node is put back at its place once it is out of
  // sight, so the next show finds the layout intact.
  const Vec2 titlePosition = view.titleEvent->AnchoredPosition();
  const Vec2 collectPosition = view.collectButton->GetNode().AnchoredPosition();
  const Vec2 decorPosition = view.decor->AnchoredPosition();
  // Stops a second tap from starting the timeline again; ShowPrize enables the button once the
  // prize is out.
  view.collectButton->SetInteractable(false);
  view.collectButtonRV->SetInteractable(false);
  for (size_t i = 0; i < view.balls.size(); ++i) {
    view.balls[i]->SetAnchoredPosition(
        {view.balls[i]->AnchoredPosition().x, ballOriginalLocalPositionsY[i]});
  }

  // Moves a node off by the given distance, hides it and only then restores its position, so the
  // jump back is not seen.
  const auto slideAway = [](Ref<Node> node, Vec2 rest, float by) {
    TweenAnchoredMoveY(node, rest.y + by, SlideSeconds)
        .Ease(Ease::InQuart)
        .Unscaled()
        .OnComplete([node, rest] {
          node->SetActive(false);
          node->SetAnchoredPosition(rest);
        });
  };
  Sequence sequence = MakeSequence(this).Unscaled();
  sequence.InsertCallback(0, [=, this] {
    slideAway(view.titleEvent, titlePosition, SlideDistance);
    slideAway(view.collectButton->GetNode(), collectPosition, -SlideDistance);
  });
  sequence.InsertCallback(DecorAt, [this, decorPosition] {
    view.decor->SetActive(true);
    // The decoration starts 300 above its place and drops into it.
    view.decor->SetAnchoredPosition(decorPosition + Vec2(0, DecorDrop));
    TweenAnchoredMove(view.decor, decorPosition, SlideSeconds).Ease(Ease::OutQuart).Unscaled();
  });
  // The balls are lifted 400 above their places in one step. Ball 0 begins to fall at this same
  // moment, so this callback is inserted ahead of the falls, which must start from the raised
  // height.
  sequence.InsertCallback(BallsAt, [this] {
    view.ballsParent->SetActive(true);
    for (size_t i = 0; i < view.balls.size(); ++i) {
      view.balls[i]->SetAnchoredPosition(
          {view.balls[i]->AnchoredPosition().x, ballOriginalLocalPositionsY[i] + BallRise});
    }
  });
  // The bottom inset of the safe area is divided by the canvas scale to get canvas units: 102
  // pixels at a scale of 3 are 34 units, and the balls land that much lower.
  const float safeBottom = Screen::Get().SafeArea().min.y / Canvas::ScaleFactor();
  for (size_t i = 0; i < view.balls.size(); ++i) {
    // Ball i starts 0.04 seconds after the one before it, so ball 5 starts at 1.2 and lands at
    // 1.5.
    sequence.InsertCallback(BallsAt + BallStagger * static_cast<float>(i), [this, i, safeBottom] {
      TweenAnchoredMoveY(view.balls[i], ballOriginalLocalPositionsY[i] - safeBottom,
                         BallFallSeconds)
          .Ease(Ease::OutBack, 1)
          .Unscaled();
    });
  }

  // With six balls this is 1 + 0.24 + 0.4 = 1.64 seconds after the tap. More balls push the
  // opening back by themselves.
  const float opensAt = BallsAt + BallStagger * static_cast<float>(view.balls.size()) + AfterBalls;
  if (isGiftBox) {
    sequence.InsertCallback(opensAt, [this] {
      TweenAnchoredMoveY(view.giftboxTop, giftBoxTopInitPos.y + LidRise, LidSeconds)
          .Ease(Ease::OutQuad)
          .Unscaled();
    });
    // Waits until the lid has finished rising, at 1.99 seconds with six balls.
    sequence.InsertCallback(opensAt + LidSeconds, [this] {
      view.confetti->GetNode().SetActive(true);
      view.confetti->Play();
      SoundController::PlayOpenChestSFX();
    });
    // At 2.49 seconds the box makes way for the prize. The lid goes back on while the box is being
    // hidden, ready for another show.
    sequence.InsertCallback(opensAt + GiftBoxPrizeAfter, [this] {
      view.giftboxTop->SetAnchoredPosition(giftBoxTopInitPos);
      view.giftboxParent->SetActive(false);
      ShowPrize();
    });
  } else {
    sequence.InsertCallback(opensAt, [this] {
      PunchRotation(view.pouchIcon, ShakeDegrees, ShakeSeconds, ShakePunch).Unscaled();
    });
    // The shake lasts a full second, so the pouch is still shaking when it begins to shrink. The
    // two do not clash, since one turns the icon and the other scales its parent.
    sequence.InsertCallback(opensAt + PouchBurstAfter, [this] {
      TweenShortcuts::ScaleOut(view.pouchParent, ui::PopInSeconds).OnComplete([this] {
        view.pouchParent->SetActive(false);
        // Open only activates the pouch and does not scale it, so without this it would come back
        // at the size the shrinking left it.
        view.pouchParent->SetScale(1);
        SoundController::PlayOpenChestSFX();
      });
    });
    // Fixed at 2.69 seconds with six balls; it does not wait for the shrinking to report its end.
    sequence.InsertCallback(opensAt + PouchPrizeAfter, [this] { ShowPrize(); });
  }
  collectSequence = sequence;
}

// The grant comes first, before there is a button to close with, so the popup cannot be closed by
// a tap with the prize still unclaimed. The gift box had its confetti when the lid rose, so only
// the pouch fires it here.
void EventRewardPopupUIController::ShowPrize() {
  GrantPrizes();
  if (!isGiftBox) {
    view.confetti->GetNode().SetActive(true);
    view.confetti->Play();
  }
  // CollectTransition is taken off before Hide is put on; otherwise one tap would both close the
  // popup and replay the opening.
  view.collectButton->onClick.Disconnect(this);
  TweenShortcuts::ScaleIn(view.collectButton, ui::PopInSeconds).OnComplete([this] {
    view.collectButton->SetInteractable(true);
    view.collectButton->onClick.Connect(this, &EventRewardPopupUIController::Hide);
  });
}

void EventRewardPopupUIController::GrantPrizes() {
  cells.Clear();
  const std::vector<const RewardSO*> prizes = Prizes();
  for (const RewardSO* prize : prizes) {
    cells.Add(*view.rewardListParent).Show(*prize, {.withScaleInAnim = true});
  }
  // The milestone's mark and its prizes reach the disk in one save, which the report follows.
  Grant("event_milestone")
      .Give([this, prizes] {
        // Without prizes the milestone is not marked as claimed. When there are some, the mark
        // comes before them, inside the same grant.
        if (onClaim && !prizes.empty()) onClaim();
        for (const RewardSO* prize : prizes) prize->Claim();
      })
      .Then([type = eventType, milestone = mileStoneIndex] {
        // Type and milestone are copied into the callback, so the report does not depend on what
        // the popup holds by the time it runs.
        EventControllerHelper::Instance()->GetController(type)->TrackEventCollectReward(milestone);
      })
      .Commit();
}

void EventRewardPopupUIController::Hide() {
  onClaim = {};
  view.collectButtonImageShineEffect->Stop();
  view.doubleClaimImageShineEffect->Stop();
  view.collectButton->onClick.Disconnect(this);
  view.collectButtonRV->onClick.Disconnect(this);
  // Blocks taps while the window shrinks, as the popup counts as showing until that is over.
  view.popup->group->SetInteractable(false);
  TweenShortcuts::ScaleOut(view.content, ui::PopInSeconds).OnComplete([this] {
    view.popup->overlay->SetActive(false);
    view.content->SetActive(false);
    DeactivateAll();
    // Cleared before onPopupComplete is called, or a ShowPopup made from that callback would be
    // refused.
    isShowing = false;

    if (const Ref<InGameUIController> hud = Hud()) {
      if (isGiftBox) {
        // Nothing flies to the HUD after the gift box, so the buttons resume at once. After a
        // pouch they resume from the callback passed with each power-up's flight.
        hud->ResumePowerUpUpdateUI();
      } else {
        const Vec2 middle = Screen::Get().Size() / 2.0f;
        for (const RewardSO* prize : Prizes()) {
          if (!prize->As<RewardPowerUpSO>()) continue;
          // The amount matches what was claimed: a prize of 3 sends 3, or 6 once it has been
          // claimed twice.
          hud->SpawnReward(prize, middle, prize->Amount() * (isMultiplied ? 2 : 1),
                           {this, [] { InGameUIController::Instance()->ResumePowerUpUpdateUI(); }});
        }
      }
    }
    // Must test the same flag as the pause in Open, so that each pause is lifted once and a gift
    // box lifts none.
    if (!isGiftBox) GameController::Instance()->UnpauseGame(this);
    if (onPopupComplete) onPopupComplete();
  });
}

void EventRewardPopupUIController::ButtonMultiplier_OnClick() {
  AppController::Instance()->PayAfterRewardedAd(
      MultiplierPlacement, {this, &EventRewardPopupUIController::OnMultiplied});
}

void EventRewardPopupUIController::OnMultiplied() {
  isMultiplied = true;
  view.collectButtonRV->SetActive(true);
  view.collectButtonRV->GetNode().SetScale(1);
  view.collectButtonRV->SetInteractable(false);
  view.doubleClaimButton->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(view.collectButtonRV, ui::PopInSeconds);
  TweenShortcuts::ScaleOutDeactivate(view.doubleClaimButton, ui::PopInSeconds);
  const std::vector<const RewardSO*> prizes = Prizes();
  // The first grant already gave the amount once, so a cell showing 3 now reads 6. The smaller of
  // the two counts bounds the loop.
  for (size_t i = 0; i < prizes.size() && i < cells.Count(); ++i) {
    cells[i].UpdateQuantity(2 * prizes[i]->Amount());
    TweenShortcuts::ScaleIn(cells[i], ui::PopInSeconds);
  }
  // Claims each prize one more time, which makes up the doubled figure. onClaim is left out, as
  // the milestone was marked by the first grant.
  Grant("event_milestone_doubled")
      .Give([prizes, count = std::min(prizes.size(), cells.Count())] {
        for (size_t i = 0; i < count; ++i) prizes[i]->Claim();
      })
      .Commit();
  DelayedCall(this, DoubledCloseSeconds, [this] { Hide(); }).Unscaled();
}

}  // namespace peel
