#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class CurrencyPack;
class IAPPack;
class Image;
class JsonReader;
struct MenuView;
namespace ui {
class PopupFrame;
}

/// The city's money shop, over the city page: real-money packs, or in the first-time flow packs
/// that keys buy. What they grant grows with the city.
class BuildingShopPopupUIController : public SceneSingleton<BuildingShopPopupUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Node> rectMoneyPackDefault;
    Ref<Node> rectFTUEMoneyPackLinear;
    std::vector<Ref<IAPPack>> moneyPacks;
    std::vector<Ref<CurrencyPack>> moneyPacksLinearFTUE;
  };

  /// The packs are those of `data` (store/city_shop.json).
  static void AddTo(Node& parent, const JsonReader& data);
  explicit BuildingShopPopupUIController(View view) : view(view) {}

  /// Does nothing while it is showing.
  void Show();
  /// Does nothing, and calls nothing, unless it is showing.
  void Hide(Callback<> onComplete = {});
  void RefreshMoneyPacks();
  bool IsShowing() const { return isShowing; }

  /// As it starts to open, and once it has closed.
  Signal<> OnShopOpened;
  Signal<> OnShopClosed;

 private:
  void OnStart() override;
  void PlayShines(bool play);

  View view;
  bool isShowing = false;
};

}  // namespace peel
