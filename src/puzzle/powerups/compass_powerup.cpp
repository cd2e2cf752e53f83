/*
 * Runs the compass from purchase to expiry. PowerupCompass charges for it and sets the timer.
 * UpdateCompass then counts down frame by frame and lets Aim choose the slot that
 * CompassController follows. An audio ad takes a longer way round: TryPowerupOnAdsListened asks
 * for the ad, a routine waits until it plays, and then the same PowerupCompass starts without
 * touching the stock. The target comes from HintPowerup, so hint and compass lead to the same
 * sticker.
 */
#include "puzzle/powerups/compass_powerup.h"

#include "ads/blimp/blimp_controller.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "engine/base/clock.h"
#include "level_ui/powerups/compass_controller.h"
#include "platform/audio_ads.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/level_parts.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

/// The blimp has audio ads of its own, and only one can play.
void HoldBlimpBack() {
  const Ref<BlimpController> blimp = BlimpController::Instance();
  if (!blimp) return;
  if (blimp->IsShowingBlimp()) {
    blimp->IsVisible() ? blimp->SetIsPreventShowingBlimp(true) : blimp->Pause();
  } else if (blimp->IsVisible()) {
    blimp->Restart();
  }
}

void ReleaseBlimp() {
  if (const auto blimp = BlimpController::Instance()) blimp->SetIsPreventShowingBlimp(false);
}

}  // namespace

void CompassPowerup::PowerupCompass(bool decrementStack, bool byAudioAds) {
  // Comes before the IsActive check, so choosing a slot to bookmark ends even when a running
  // compass makes the rest of the call do nothing.
  level.Bookmark().CancelPowerupBookmark();
  if (IsActive()) return;

  level.Taps().IgnoreTapsFor(PageTaps::ButtonPressSeconds);
  const auto count = [] {
    UserData::SetPowerupCompassUsed(SaturatingAdd(UserData::PowerupCompassUsed(), 1));
  };
  const auto report = [level = &level] { level->Missions().TrackPowerUpUsed("compass"); };
  if (decrementStack) {
    // One from the stock is taken in one save, which the report follows.
    Grant("compass")
        .Give([count] {
          count();
          UserData::AddPowerup(PowerupType::Compass, -1);
        })
        .Then(report)
        .Commit();
  } else {
    count();
    report();
  }
  // Clearing `followed` as well makes the next Aim call FollowSticker even if it picks the same
  // slot as the last compass did.
  DropTarget();
  isPowerupCompassActive = true;
  // Decides whether a paused ad stops the clock, and is kept even when a perk sets the time. With
  // a perk of 5 more seconds the timer starts at 15 + 5 = 20, however long the ad still has to
  // play.
  isPowerupCompassUsingAudioAds = byAudioAds;
  // A perk's time replaces that of an audio ad too.
  powerupCompassTimer =
      SpecialItemPerks::CompassSeconds(PowerupCompassDuration)
          .value_or(byAudioAds ? AudioAds::Get().TimeRemaining() : PowerupCompassDuration);
}

void CompassPowerup::UpdateCompass() {
  if (!IsActive() || CompassController::Instance()->IsPaused()) return;
  // A compass from stock runs on whatever the ads do; one paid for by an ad stands still while
  // that ad is paused.
  if (!isPowerupCompassUsingAudioAds || !AudioAds::Get().IsPaused()) {
    powerupCompassTimer -= Clock::Get().DeltaTime();
  }
  if (powerupCompassTimer > 0) return Aim();

  isPowerupCompassActive = isPowerupCompassUsingAudioAds = false;
  powerupCompassTimer = 0;
  DropTarget();
  DisableCompass();
}

void CompassPowerup::Aim() {
  // Empty when no card is open. The clock still runs then, and the search is repeated on the next
  // frame.
  if (!targetPowerupCompass) targetPowerupCompass = level.Hint().GetNextTargetPowerupHint();
  if (!targetPowerupCompass) return;
  const Ref<Book> book = targetPowerupCompass->BookParent();
  // Worked out anew on each call, so opening or closing a nested book moves the compass between
  // the target and the sticker that opens its book, while the target itself stays the same.
  const bool isInSight = book == level.MainBook() || book == level.CurrentNestedBook();
  const Ref<StickerSlot> slot = isInSight ? targetPowerupCompass : book->StickerTrigger();
  if (std::exchange(followed, slot) != slot) CompassController::Instance()->FollowSticker(*slot);
}

void CompassPowerup::OnPowerupNextStep(int stickerIndex) {
  if (targetPowerupCompass && targetPowerupCompass->StickerIndex() == stickerIndex) DropTarget();
}

void CompassPowerup::DropTarget() { targetPowerupCompass = followed = nullptr; }

void CompassPowerup::DisableCompass() { CompassController::Instance()->DisableCompass(); }
void CompassPowerup::Pause() { CompassController::Instance()->Pause(); }
void CompassPowerup::Resume() { CompassController::Instance()->Unpause(); }

// ---- Audio ads

void CompassPowerup::TryPowerupOnAdsListened(PowerupType type, Callback<bool> onRequestCompleted) {
  if (type != PowerupType::Compass || IsActive()) return;
  // The compass does not start here: the grant comes before the ad has begun to play.
  const auto onGranted = [this, onRequestCompleted] {
    onRequestCompleted(true);
    HoldBlimpBack();
    level.StartRoutine(AwaitAudioAdRoutine());
  };
  AppController::Instance()->ListenRewardedAd(
      AudioAdPlacement::PowerupCompass, {&level, onGranted}, Callback<>::Unowned(ReleaseBlimp),
      {&level, [onRequestCompleted] { onRequestCompleted(false); }});
}

Routine CompassPowerup::AwaitAudioAdRoutine() {
  // PowerupCompass may take its length from the ad's TimeRemaining, so it has to wait until the ad
  // is playing.
  co_await WaitUntil([] { return AudioAds::Get().HasAdBegunPlaying(); });
  if (level.IsGamePaused()) AppController::PauseAudioAd();
  PowerupCompass(/*decrementStack=*/false, /*byAudioAds=*/true);
}

void CompassPowerup::ResumeAudioAd() {
  const bool paysForCompass = AppController::PlayingPlacement() == AudioAdPlacement::PowerupCompass;
  if (level.IsPreview() || (paysForCompass && level.Tutorial().isTutorialRunning)) return;
  if (AudioAds::Get().TimeRemaining() <= 0) return;
  AppController::ResumeAudioAd();
  // Has no effect while the compass still runs, since PowerupCompass returns before it counts or
  // resets anything. It starts one if the compass is not active by now.
  if (paysForCompass) PowerupCompass(/*decrementStack=*/false, /*byAudioAds=*/true);
}

}  // namespace peel
