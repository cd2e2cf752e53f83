/*
 * Keeps the onboarding steps in order and decides which one plays. Once the save is ready, the
 * first unfinished step is played, and each step's Complete then comes back through
 * PlayOnBoardingAfter to hand on the turn. ContinueOnBoarding searches from the front instead, for
 * a step that is due. The static functions serve callers that may have no manager, so they test
 * Instance or go straight to the save.
 */
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"

#include <algorithm>

#include "core/save/secure_prefs.h"
#include "menus/main/menu_snapshots.h"
#include "tutorials/onboarding/on_boarding.h"
#include "tutorials/onboarding/steps/card_pack_steps.h"
#include "tutorials/onboarding/steps/special_item_steps.h"

namespace peel {
using Manager = LinearFtueOnBoardingManager;

void Manager::OnStart() { StartRoutine(StartChainRoutine()); }

Routine Manager::StartChainRoutine() {
  // Whether a step is completed is read from the save, so choosing one any earlier could pick a
  // step that is already done.
  co_await WaitUntil([] { return SecurePrefs::IsInitialized(); });
  if (MenuSnapshots::IsLinearFTUEEnabledOnStart() && OnBoarding::onBoardingSwitch) {
    PlayCurrentOnBoarding();
  }
}

int Manager::GetOnBoardingIndex(const OnBoarding& step) const {
  // Compares addresses, so it finds this very object and not another step with the same id.
  const auto found = std::ranges::find_if(
      steps.onBoardings, [&step](const Ref<OnBoarding>& each) { return each == &step; });
  return found == steps.onBoardings.end() ? -1
                                          : static_cast<int>(found - steps.onBoardings.begin());
}

Ref<OnBoarding> Manager::GetInCompleteOnBoarding() const {
  for (const Ref<OnBoarding>& step : steps.onBoardings) {
    // Whether the step is due is not asked here, so the one returned may have to wait or pass the
    // turn on when played.
    if (!step->IsOnBoardingCompleted() && !step->IsSkipOnBoarding()) return step;
  }
  return nullptr;
}

Ref<OnBoarding> Manager::GetPlayableOnBoarding() const {
  for (const Ref<OnBoarding>& step : steps.onBoardings) {
    if (!step->IsSkipOnBoarding() && !step->IsOnBoardingCompleted() && step->IsTimeToOnBoard()) {
      return step;
    }
  }
  return nullptr;
}

void Manager::Play(const Ref<OnBoarding>& step) {
  pointerOnBoarding = step;
  step->Play();
}

void Manager::PlayCurrentOnBoarding() {
  if (const Ref<OnBoarding> step = GetInCompleteOnBoarding()) Play(step);
}

void Manager::PlayOnBoardingAfter(const OnBoarding& step) {
  const int index = GetOnBoardingIndex(step);
  if (index < 0) return;
  const auto& chain = steps.onBoardings;
  // Completed steps are not passed over here, only skipped ones. After step 2, with step 3
  // skipped, step 4 plays even if it is done; after the last one nothing plays.
  for (size_t next = static_cast<size_t>(index) + 1; next < chain.size(); ++next) {
    if (!chain[next]->IsSkipOnBoarding()) return Play(chain[next]);
  }
}

void Manager::ContinueOnBoarding() {
  if (const Ref<OnBoarding> step = GetPlayableOnBoarding()) Play(step);
}

bool Manager::IsAnyOnBoardingRunning() const {
  return std::ranges::any_of(steps.onBoardings, [](const Ref<OnBoarding>& step) {
    return !step->IsSkipOnBoarding() && step->IsRunning();
  });
}

bool Manager::IsAnyOnBoardingAvailable() const {
  return std::ranges::any_of(steps.onBoardings, [](const Ref<OnBoarding>& step) {
    return !step->IsSkipOnBoarding() && !step->IsOnBoardingCompleted() && step->IsTimeToOnBoard();
  });
}

bool Manager::AnyOnBoardingAvailable() {
  // With the switch off this is false even when a step is due, in line with ContinueAnyOnBoarding,
  // which would not start it.
  if (!OnBoarding::onBoardingSwitch) return false;
  const auto manager = Instance();
  return manager && manager->IsAnyOnBoardingAvailable();
}

bool Manager::AnyOnBoardingRunning() {
  // The switch is not asked: a step that began before it was turned off still counts as running.
  const auto manager = Instance();
  return manager && manager->IsAnyOnBoardingRunning();
}

// Read from the save, so that they hold wherever the chain is not.
bool Manager::IsGachaCardCollectionOnBoardingCompleted() {
  return SecurePrefs::GetBool(OnBoardingGachaCardCollection::PrefsID);
}

bool Manager::IsEquipSouvenirOnBoardingCompleted() {
  return SecurePrefs::GetBool(OnBoardingEquipSouvenir::PrefsID);
}

void Manager::ContinueAnyOnBoarding() {
  if (!OnBoarding::onBoardingSwitch) return;
  if (const auto manager = Instance()) manager->ContinueOnBoarding();
}

void Manager::CompleteAssembleCardsOnBoarding() {
  // Only writes the flag. The step is neither played nor ended, and the one after it is not
  // started.
  SecurePrefs::SetBool(OnBoardingAssembleCards::PrefsID, true);
}

void Manager::PlayEquipSouvenirOnBoarding() {
  if (!OnBoarding::onBoardingSwitch) return;
  const auto manager = Instance();
  const auto step = manager ? manager->EquipSouvenirOnBoarding() : nullptr;
  // Only completion is checked, so the step plays even when it is not due.
  if (step && !step->IsOnBoardingCompleted()) step->Play();
}

}  // namespace peel
