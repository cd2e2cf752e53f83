/*
 * Keeps the offer's time left in the secure prefs and counts it down with a Timer. OnWake ties the
 * timer to the two signals, and OnStart runs it from the stored time if the offer still stands.
 * Save writes the time back before progress is saved and on destruction.
 */
#include "economy/welcome_gift/welcome_gift_controller.h"

#include "core/interaction/timer.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "engine/base/log.h"
#include "level_ui/gift/power_up_gift.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr std::string_view PrefsWaitDuration = "welcome_gift_wait_dur";

}  // namespace

float WelcomeGiftController::WaitDuration() {
  if (!SecurePrefs::HasKey(PrefsWaitDuration)) SetWaitDuration(DefaultWaitDuration);
  return SecurePrefs::GetFloat(PrefsWaitDuration);
}

void WelcomeGiftController::SetWaitDuration(float seconds) {
  SecurePrefs::SetFloat(PrefsWaitDuration, seconds);
}

bool WelcomeGiftController::CanClaim() {
  return UserData::IsWelcomeGiftEligible() && WaitDuration() > 0;
}

void WelcomeGiftController::OnWake() {
  timer = GetNode().Add<Timer>();
  timer->onTicked.Connect(this, [this](float left) { TimeTick.Raise(std::max(0.0f, left)); });
  timer->onStopped.Connect(this, [this] {
    SetWaitDuration(0);
    TimeStop.Raise();
  });
}

void WelcomeGiftController::OnStart() {
  if (!CanClaim()) return;
  timer->SetDuration(WaitDuration());
  timer->Initialize();
  timer->StartTick();
  TibController::Instance()->onBeforeSaveProgress.Connect(this, &WelcomeGiftController::Save);
}

void WelcomeGiftController::OnDestroy() {
  if (SecurePrefs::IsInitialized()) Save();
}

// Without a running countdown there is nothing newer than what is stored.
void WelcomeGiftController::Save() const {
  // A stored 0 marks an ended offer, and a late save must not replace it with time from the timer.
  if (timer && timer->IsRunning() && WaitDuration() > 0) SetWaitDuration(timer->CurrentTime());
}

void WelcomeGiftController::Claim() {
  // Stopping the timer is what raises TimeStop at a claim, through the handler set in OnWake.
  timer->StopTick();
  SetWaitDuration(0);
  UserData::SetIsWelcomeGiftEligible(false);
  reward = DrawPowerUpGift();
  reward->Claim();
  LogInfo("Welcome Gift: Claimed");
}

}  // namespace peel
