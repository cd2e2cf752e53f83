#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "store/shop/shop_window_ui.h"

namespace peel {

class Button;
class Canvas;
class DadEduvodiSaleTag;
class ShopUIController;

/// The cards that the shop itself sells.
struct ShopCards {
  std::vector<Ref<IAPPack>> keyPacks, gemPacks, moneyPacks, bundlePacks, boosterPacks;
  Ref<IAPPack> removeAdsA, removeAdsB, noAdsInSubscriptionA, noAdsInSubscriptionB;
  Ref<IAPPack> prepaidNoAdsA, prepaidNoAdsB, purplePrepaidNoAdsA, purplePrepaidNoAdsB;
  Ref<DadEduvodiSaleTag> dadEduvodiSaleTag;

  /// Every one of them.
  std::vector<Ref<IAPPack>> All() const;
};

/// What ShopUIController works on. The level's shop also has its canvases, board and close button.
struct ShopView {
  Ref<ShopWindowUI> window;
  ShopCards cards;
  Ref<Canvas> overlayCanvas, canvas;
  Ref<Node> rectBoard;
  Ref<Button> buttonClose;
};

/// The shop's scrolling window as the last child of `parent`, which it covers, with every section
/// filled: the shop's own cards first, then those of each section's filler.
ShopView BuildShopWindow(Node& parent, ShopUIController& shop, bool isInLevel);

/// The level's shop: the window on a board over a dimmer, each on a canvas of its own.
ShopView BuildShopOverlay(Node& root, ShopUIController& shop);

}  // namespace peel
