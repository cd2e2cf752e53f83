#pragma once

#include <cstdint>

#include "core/framework/scene_singleton.h"
#include "core/util/big_integer.h"
#include "engine/base/callback.h"

namespace peel {

class Button;
class ImageShineEffect;
class Slider;
class Text;
namespace ui {
class PopupFrame;
}

/// Shows how long the player was away and what the Kitsune earned meanwhile, and pays it on
/// collect.
class OfflineEarningPopupUIController : public SceneSingleton<OfflineEarningPopupUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Text> textTimeDescription;
    Ref<Text> textMoneyAmount;
    Ref<Text> textMaxTime;
    Ref<Slider> imageFillBar;
    Ref<Button> buttonCollect;
    Ref<ImageShineEffect> imageShineEffectCollect;
  };

  static void AddTo(Node& parent);
  explicit OfflineEarningPopupUIController(View view) : view(view) {}

  void Show(int64_t offlineSeconds, BigInteger amount, int64_t maxOfflineSeconds,
            Callback<> onHideBegin, Callback<> onHideComplete);
  /// Pays once per show: a second tap while it closes does nothing.
  void Hide();
  bool IsShowing() const { return isShowing; }

 private:
  void OnWake() override;
  void OnHidden();

  View view;
  BigInteger moneyAmount;
  Callback<> onHideBegin;
  Callback<> onHideComplete;
  bool isShowing = false;
};

}  // namespace peel
