#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"

namespace peel {

class OnBoarding;

/// Holds the menu's onboarding steps in their order and walks them: one start goes forward until
/// a step that is due teaches, or the chain ends.
class LinearFtueOnBoardingManager : public SceneSingleton<LinearFtueOnBoardingManager> {
 public:
  struct Steps {
    std::vector<Ref<OnBoarding>> onBoardings;
    Ref<OnBoarding> gachaCardCollection, assembleCards, equipSouvenir, upgradeSouvenir;
  };

  explicit LinearFtueOnBoardingManager(Steps steps) : steps(std::move(steps)) {}

  /// -1 when it is not in the chain.
  int GetOnBoardingIndex(const OnBoarding& step) const;
  /// The first that is neither done nor skipped, due or not.
  Ref<OnBoarding> GetInCompleteOnBoarding() const;
  /// The first that is due and not done. A skipped step is passed over: with the city off, the
  /// city's steps would wait for it for ever.
  Ref<OnBoarding> GetPlayableOnBoarding() const;

  void PlayCurrentOnBoarding();
  /// Plays the next step, passing over those that are skipped.
  void PlayOnBoardingAfter(const OnBoarding& step);
  /// Plays the first step that is due, wherever it stands.
  void ContinueOnBoarding();

  bool IsAnyOnBoardingRunning() const;
  bool IsAnyOnBoardingAvailable() const;

  Ref<OnBoarding> GachaCardCollectionOnBoarding() const { return steps.gachaCardCollection; }
  Ref<OnBoarding> AssembleCardsOnBoarding() const { return steps.assembleCards; }
  Ref<OnBoarding> EquipSouvenirOnBoarding() const { return steps.equipSouvenir; }
  Ref<OnBoarding> UpgradeSouvenirOnBoarding() const { return steps.upgradeSouvenir; }

  // ---- For the menu, which has a chain only in the first-time mode. Without one nothing is due.

  static bool AnyOnBoardingAvailable();
  static bool AnyOnBoardingRunning();
  static bool IsGachaCardCollectionOnBoardingCompleted();
  static bool IsEquipSouvenirOnBoardingCompleted();
  static void ContinueAnyOnBoarding();
  static void CompleteAssembleCardsOnBoarding();
  /// Unless it is completed.
  static void PlayEquipSouvenirOnBoarding();

 private:
  void OnStart() override;
  Routine StartChainRoutine();
  void Play(const Ref<OnBoarding>& step);

  Steps steps;
  Ref<OnBoarding> pointerOnBoarding;
};

}  // namespace peel
