#include "tutorials/onboarding/onboarding_scene.h"

#include "engine/scene/node.h"
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"
#include "tutorials/onboarding/steps/card_pack_steps.h"
#include "tutorials/onboarding/steps/city_steps.h"
#include "tutorials/onboarding/steps/on_boarding_linear_level_progression.h"
#include "tutorials/onboarding/steps/special_item_steps.h"

namespace peel {
namespace {

template <class Step>
Ref<OnBoarding> AddStep(Node& chain, const char* name) {
  return chain.AddChild(name).Add<Step>();
}

}  // namespace

void AddOnBoardingToMenu(Node& root) {
  Node& chain = root.AddChild("LinearFtueOnBoardingManager");
  LinearFtueOnBoardingManager::Steps steps;
  steps.onBoardings = {
      AddStep<OnBoardingLinearLevelProgression>(chain, "OnBoardingLinearLevelProgression"),
      AddStep<OnBoardingMeta>(chain, "OnBoardingMeta"),
      AddStep<OnBoardingGacha>(chain, "OnBoardingGacha"),
      steps.gachaCardCollection =
          AddStep<OnBoardingGachaCardCollection>(chain, "OnBoardingGachaCardCollection"),
      AddStep<OnBoardingGetEpicPack>(chain, "OnBoardingGetEpicPack"),
      steps.assembleCards = AddStep<OnBoardingAssembleCards>(chain, "OnBoardingAssembleCards"),
      steps.equipSouvenir = AddStep<OnBoardingEquipSouvenir>(chain, "OnBoardingEquipSouvenir"),
      steps.upgradeSouvenir =
          AddStep<OnBoardingUpgradeSouvenir>(chain, "OnBoardingUpgradeSouvenir"),
  };
  chain.Add<LinearFtueOnBoardingManager>(std::move(steps));
}

}  // namespace peel
