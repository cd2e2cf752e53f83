#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The gift box that some stickers leave on the page.
// Not yet built: the box and its popup. No scene has one.
class SecretGiftUIController : public SceneSingleton<SecretGiftUIController> {
 public:
  void ShowSecretGift(Vec2 /*stickerPosition*/, int /*placedStickersCount*/) {}
  /// Takes away a box that has waited too long.
  void CheckSecretGift(int /*placedStickersCount*/) {}
  void HideSecretGift(bool /*withAnim*/) {}
};

}  // namespace peel
