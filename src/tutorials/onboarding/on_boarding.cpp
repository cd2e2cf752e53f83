/*
 * Holds what the onboarding steps share: the running flag, the completion flag in the save, and
 * the hand-over to the manager. Complete does not write to the save, so a step that is to stay
 * done also needs SaveAsCompleted.
 */
#include "tutorials/onboarding/on_boarding.h"

#include "core/save/secure_prefs.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"

namespace peel {

void OnBoarding::OnStart() { StartRoutine(WaitForSecurePrefsRoutine()); }

Routine OnBoarding::WaitForSecurePrefsRoutine() {
  co_await WaitUntil([] { return SecurePrefs::IsInitialized(); });
  OnSecurePrefsInitialized();
}

void OnBoarding::Complete() {
  // Cleared before the next step plays, so that the two never count as running together.
  isRunning = false;
  if (const auto manager = LinearFtueOnBoardingManager::Instance()) {
    manager->PlayOnBoardingAfter(*this);
  }
}

void OnBoarding::CheckId() const {
  if (id.empty()) LogError("on-boarding: id cannot be empty ({})", GetNode().Name());
}

bool OnBoarding::IsOnBoardingCompleted() const {
  CheckId();
  return SecurePrefs::GetBool(id);
}

void OnBoarding::SaveAsCompleted() const {
  CheckId();
  SecurePrefs::SetBool(id, true);
}

void OnBoarding::LiftMoneyCounter(Node& counter, int sortingOrder) {
  Canvas::Lift(counter, sortingOrder);
  // This acts on the money counters as a whole, so every lift needs its LowerMoneyCounter, or
  // their shops stay shut.
  MoneyCurrencyUIController::SetInteractable(false);
}

void OnBoarding::LowerMoneyCounter(Node& counter) {
  Canvas::Lower(counter);
  MoneyCurrencyUIController::SetInteractable(true);
}

}  // namespace peel
