#pragma once

namespace peel {

class Node;
class StickerOverlayUI;

/// The messages of the onboarding, each a full-screen overlay named after its kind.
enum class MessageOverlay {
  UseMoney,
  WeHaveMoney,
  WelcomeToCollection,
  LetsGetCards,
  HaveCompleteCardSet,
  LetsAssemble,
  LetsEquip,
  LetsUpgradeSouvenir,
  LetsEarnMoney,
  FullyUpgradeBuilding,
};

/// On a canvas of its own below `parent`, hidden.
StickerOverlayUI& BuildMessageOverlay(Node& parent, MessageOverlay kind);

}  // namespace peel
