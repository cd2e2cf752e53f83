/*
 * Builds the onboarding nodes for the menu and for a level. In the menu each step gets its own
 * node below the chain's, and all but the level progression also get a hand and at least one
 * message there. The steps are then listed in playing order and given to the manager, which goes
 * on the chain's node. The level gets one component with a hand and a message, and no manager.
 */
#include "tutorials/onboarding/onboarding_scene.h"

#include "engine/scene/node.h"
#include "tutorials/hands/icon_hand_ui.h"
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"
#include "tutorials/onboarding/overlays/interactable_overlay_ui.h"
#include "tutorials/onboarding/overlays/message_overlays.h"
#include "tutorials/onboarding/steps/card_pack_steps.h"
#include "tutorials/onboarding/steps/city_steps.h"
#include "tutorials/onboarding/steps/on_boarding_linear_level_progression.h"
#include "tutorials/onboarding/steps/special_item_steps.h"

namespace peel {
namespace {

/// Where a step's hand starts; each step sets its own above its first overlay.
constexpr int HandSortingOrder = 2;

Ref<InteractableOverlayUI> Message(Node& step, MessageOverlay kind) {
  return &BuildMessageOverlay(step, kind);
}

/// A node of the chain, with the hand that the step behind it points with.
Node& StepNode(Node& chain, const char* name, Ref<IconHandUI>& hand) {
  Node& node = chain.AddChild(name);
  // Every call overwrites the caller's `hand`, so it has to be passed to its step before the next
  // StepNode call, or that step would point with another's hand.
  hand = &IconHandUI::Create(node, HandSortingOrder);
  return node;
}

}  // namespace

void AddOnBoardingToMenu(Node& root) {
  Node& chain = root.AddChild("LinearFtueOnBoardingManager");
  LinearFtueOnBoardingManager::Steps steps;
  Ref<IconHandUI> hand;

  const Ref<OnBoarding> progression =
      &chain.AddChild("OnBoardingLinearLevelProgression").Add<OnBoardingLinearLevelProgression>();

  Node& meta = StepNode(chain, "OnBoardingMeta", hand);
  // Both messages have the same type, so swapping them would still compile and would show the
  // wrong text.
  const Ref<OnBoarding> metaStep =
      &meta.Add<OnBoardingMeta>(hand, Message(meta, MessageOverlay::FullyUpgradeBuilding),
                                Message(meta, MessageOverlay::LetsEarnMoney));

  Node& gacha = StepNode(chain, "OnBoardingGacha", hand);
  const Ref<OnBoarding> gachaStep =
      &gacha.Add<OnBoardingGacha>(hand, Message(gacha, MessageOverlay::WeHaveMoney));

  Node& cards = StepNode(chain, "OnBoardingGachaCardCollection", hand);
  // Stored under a name as well as in the list below, because the manager hands out this step and
  // the three souvenir and assembly ones through getters.
  steps.gachaCardCollection = &cards.Add<OnBoardingGachaCardCollection>(
      hand, Message(cards, MessageOverlay::WelcomeToCollection));

  Node& epic = StepNode(chain, "OnBoardingGetEpicPack", hand);
  const Ref<OnBoarding> epicStep =
      &epic.Add<OnBoardingGetEpicPack>(hand, Message(epic, MessageOverlay::LetsGetCards));

  Node& assemble = StepNode(chain, "OnBoardingAssembleCards", hand);
  steps.assembleCards = &assemble.Add<OnBoardingAssembleCards>(
      hand, Message(assemble, MessageOverlay::HaveCompleteCardSet),
      Message(assemble, MessageOverlay::LetsAssemble));

  Node& equip = StepNode(chain, "OnBoardingEquipSouvenir", hand);
  steps.equipSouvenir =
      &equip.Add<OnBoardingEquipSouvenir>(hand, Message(equip, MessageOverlay::LetsEquip));

  Node& upgrade = StepNode(chain, "OnBoardingUpgradeSouvenir", hand);
  // This builds a second LetsEarnMoney overlay, apart from the one of OnBoardingMeta, so each step
  // shows and hides its own.
  steps.upgradeSouvenir = &upgrade.Add<OnBoardingUpgradeSouvenir>(
      hand, Message(upgrade, MessageOverlay::LetsUpgradeSouvenir),
      Message(upgrade, MessageOverlay::LetsEarnMoney));

  // The order here is the order of play, and the earlier step wins when several are due. A step
  // missing from the list has index -1, so completing it would start nothing after it.
  steps.onBoardings = {progression,
                       metaStep,
                       gachaStep,
                       steps.gachaCardCollection,
                       epicStep,
                       steps.assembleCards,
                       steps.equipSouvenir,
                       steps.upgradeSouvenir};
  // Comes last because the manager takes its steps only when it is constructed. `steps` is moved
  // from here and must not be read afterwards.
  chain.Add<LinearFtueOnBoardingManager>(std::move(steps));
}

void AddOnBoardingToLevel(Node& root) {
  Node& node = root.AddChild("InGameOnBoardingMeta");
  const Ref<IconHandUI> hand = &IconHandUI::Create(node, HandSortingOrder);
  // Stands on its own node outside the menu's list, so the manager's searches do not find it.
  node.Add<InGameOnBoardingMeta>(hand, Message(node, MessageOverlay::UseMoney));
}

}  // namespace peel
