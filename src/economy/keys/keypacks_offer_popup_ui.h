#pragma once

#include <array>
#include <cstdint>

#include "core/framework/scene_singleton.h"
#include "engine/tween/tween.h"

namespace peel {

class IAPPackOffer;
class Image;
class Text;
struct IAPPackSO;
namespace ui {
class PopupFrame;
}

/// Offers the one store pack that covers the keys which the player is short of.
class KeypacksOfferPopupUI : public SceneSingleton<KeypacksOfferPopupUI> {
 public:
  static constexpr const char* KeyPurchaseLocation = "offer_popup_keys";
  static constexpr const char* GemPurchaseLocation = "offer_popup_gems";

  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Text> descriptionText;
    Ref<Text> keyQuantityText;
    Ref<Image> bundleIcon;
    Ref<Image> keyIcon;
    Ref<IAPPackOffer> iapPackOffer;
  };

  static void AddTo(Node& parent);
  explicit KeypacksOfferPopupUI(View view);

  bool IsShowing() const { return isShowing; }
  /// `price` is how many keys are missing. Ignored while it is open.
  void Show(int64_t price);
  void HideImmediately();

 private:
  /// From small to large.
  using Family = std::array<const IAPPackSO*, 3>;

  void OnWake() override;
  void UpdatePopupUI();

  View view;
  Family keyBundles;
  Family dadEduvodiBundles;
  Family gemBundles;
  Sequence sequence;
  bool isShowing = false;
};

}  // namespace peel
