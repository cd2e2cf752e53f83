#pragma once

#include <string_view>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"

namespace peel {

class Button;
class IAPPackItem;
class Image;
class ImageShineEffect;
class Text;
struct CurrencyPackSO;
namespace ui {
class PopupFrame;
}

/// Asks before a pack is paid for with keys or money, and spends the price; when the balance falls
/// short it sends the player to the shop's packs of that currency instead.
class CurrencyPackPopupConfirmationPurchaseUIController
    : public SceneSingleton<CurrencyPackPopupConfirmationPurchaseUIController> {
 public:
  static constexpr std::string_view TooltipWordsGem = "You don't have enough gems!";
  static constexpr std::string_view TooltipWordsMoney = "You don't have enough money!";
  /// Where the item stands when a card pack, which lists no rewards, is on offer.
  static constexpr float ItemRectYGacha = 155;
  /// Above the shop, which a level shows at 10996.
  static constexpr int SortingOrder = 11000;

  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Node> whiteBoard;
    Ref<Text> textTitle;
    Ref<Node> dailyBoard;
    Ref<Text> textDailyTitle;
    Ref<Text> textDailyCount;
    Ref<Node> itemRect;
    Ref<Image> itemIcon;
    Ref<Image> iconShadow;
    Ref<Node> sparkle;
    Ref<Text> priceText;
    Ref<Node> iconGem;
    Ref<Node> iconMoney;
    Ref<Button> buttonPurchase;
    Ref<ImageShineEffect> shine;
    std::vector<Ref<IAPPackItem>> rewardRows;
  };

  static void AddTo(Node& root);
  explicit CurrencyPackPopupConfirmationPurchaseUIController(View view) : view(std::move(view)) {}

  /// Ignored while it is open. `onPurchaseComplete` runs once the price has been spent.
  void Show(const CurrencyPackSO& pack, Callback<> onPurchaseComplete);
  /// Ignored unless it is open.
  void Hide();
  void TryPurchase();
  bool IsShowing() const { return isShowing; }

 private:
  void OnWake() override;
  void Bind(const CurrencyPackSO& pack);

  View view;
  bool isShowing = false;
  const CurrencyPackSO* pack = nullptr;
  Callback<> onPurchaseComplete;
  Callback<> onHideComplete;
};

}  // namespace peel
