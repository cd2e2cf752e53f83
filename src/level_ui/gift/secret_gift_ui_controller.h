#pragma once

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"

namespace peel {

class Button;
class GiftBox;
class ImageShineEffect;
namespace ui {
class PopupFrame;
}

/// The gift box that some stickers leave on the page, and its offer of a power-up for a video.
/// Nothing of it is saved: a gift that is not taken is lost.
class SecretGiftUIController : public SceneSingleton<SecretGiftUIController> {
 public:
  /// How many further stickers the box outlasts.
  static constexpr int PlacedStickersCountInterval = 10;

  struct View {
    Ref<GiftBox> secretGiftBox;
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonClaim;
    Ref<ImageShineEffect> imageShineEffect;
    Ref<Button> buttonNoThanks;
  };

  static void AddTo(Node& root);

  explicit SecretGiftUIController(View view) : view(view) {}

  bool IsSecretGiftShown() const { return isSecretGiftShown; }
  void ShowSecretGift(Vec2 stickerPosition, int placedStickersCount);
  /// Takes away a box that has waited too long.
  void CheckSecretGift(int placedStickersCount);
  void HideSecretGift(bool withAnim);

 private:
  void OnWake() override;
  void SecretGiftBox_OnClick();
  void ShowSecretGiftUI();
  void HideSecretGiftUI();
  void ButtonClaim_OnClick();
  void Pay(const RewardPtr& reward);
  void SpawnCurrencyEffect(const RewardPowerUpSO& reward) const;

  View view;
  bool isSecretGiftShown = false;
  int lastPlacedStickersCount = 0;
};

}  // namespace peel
