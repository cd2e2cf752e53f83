#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class GachaPack;
class Image;
class ImageShineEffect;
class Text;
namespace ui {
class PopupFrame;
}

/// Asks before a card pack is bought with keys, which the player knows as gems here.
class GachaPackPopupConfirmationPurchaseUIController
    : public SceneSingleton<GachaPackPopupConfirmationPurchaseUIController> {
 public:
  static constexpr std::string_view TooltipWords = "You don't have enough gems!";
  static constexpr std::string_view ItemsWord = "items";
  /// Above the shop, which a level shows at 10996.
  static constexpr int SortingOrder = 11000;

  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Image> iconCardTop;
    Ref<Image> iconCardBottom;
    Ref<Text> textRewardItemsAmount;
    Ref<Node> particleSparkle;
    Ref<Button> buttonPurchase;
    Ref<ImageShineEffect> imageShineEffect;
    Ref<Text> textPrice;
    Ref<Image> goIconCurrency;
  };

  static void AddTo(Node& root);
  explicit GachaPackPopupConfirmationPurchaseUIController(View view) : view(view) {}

  /// Ignored while it is open.
  void Show(GachaPack& gachaPack);
  /// Ignored unless it is open.
  void Hide();
  void TryPurchase();
  bool IsShowing() const { return isShowing; }
  Ref<Button> ButtonPurchaseTransform() const { return view.buttonPurchase; }
  void HideButtonClose();
  void ShowButtonClose();

  Signal<> OnPurchase;
  /// Raised while the purchase is given, so that what a listener marks of it is saved with it.
  Signal<> OnPurchased;
  /// Once it has finished hiding.
  Signal<> OnClose;

 private:
  void OnWake() override;

  View view;
  bool isShowing = false;
  GachaPack* openedGachaPack = nullptr;
  Callback<> onHideComplete;
};

}  // namespace peel
