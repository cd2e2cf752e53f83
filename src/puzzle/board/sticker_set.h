#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/ref.h"

namespace peel {

class Book;
class Node;
class PolygonCollider;
class StickerSlot;
struct AnimatorController;

/// What a book puts on a sticker's card in the tray.
struct CustomStickerUI {
  SpritePtr iconSticker;
  int number = 0;
};

/// One sticker of a book: its slot, its pictures and its extras.
struct StickerSet {
  Ref<StickerSlot> stickerSlot;
  Ref<PolygonCollider> collider;  ///< The slot's. It starts disabled.
  SpritePtr white;                ///< The empty slot.
  SpritePtr outline;              ///< The die-cut, for the card and the hand.
  SpritePtr color;                ///< The placed art.
  std::optional<CustomStickerUI> customStickerUI;
  std::shared_ptr<const AnimatorController> animatorController;  ///< Plays once it is placed.
  Ref<Node> customRig;                                           ///< Plays in its stead.
  std::vector<Ref<StickerSlot>> stickersToReveal;
  Ref<Book> nestedBook;
  bool isBuildSticker = false;  ///< In place from the start, and never counted.
  SpritePtr final;              ///< What it turns into when its nested book is finished.

  bool operator==(const StickerSet& other) const { return stickerSlot == other.stickerSlot; }
};

}  // namespace peel
