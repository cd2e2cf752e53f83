#pragma once

#include <string>
#include <vector>

#include "puzzle/board/sticker_set.h"
#include "puzzle/stage/item.h"

namespace peel {

class Background;
class ComicStripController;
class NestedBookCloseButton;
class SpriteRenderer;

/// One panel of a comic page.
struct ComicStrip {
  std::string section;
  int unlockAt = 0;  ///< How many stickers of the whole level open it.
  Ref<ComicStripController> comicStripController;
};

/// A page with its stickers: the main one, or a nested one that a sticker opens.
///
/// Slots and nested books are direct children of their page; nested books start inactive. Every
/// page's node also carries a RevealController.
class Book : public Item {
 public:
  struct BookData {
    float borderWidth = 0;
    bool isMainBook = false;
  };
  struct Content {
    std::vector<ComicStrip> comicStrips;
    int highSortingOrder = 0;  ///< Above everything on the main page.
  };

  BookData bookData;
  Content content;
  /// The main book has every sticker, by index; a nested book has copies of its own.
  std::vector<StickerSet> stickerSets;
  /// Pictures on a nested page that belong to the main page.
  std::vector<Ref<SpriteRenderer>> nestedForeignStickers;
  /// The first one covers the page.
  std::vector<Ref<Background>> backgrounds;

  /// Centres the page. A nested one also gets its dimmer, frame and close button.
  void Initialize();

  /// Whether every sticker that the player has to place is in its slot.
  bool IsCompleted() const;

  /// These two throw for an index that the book does not have.
  const StickerSet& SetAt(int index) const { return stickerSets.at(static_cast<size_t>(index)); }
  Ref<StickerSlot> GetRelatedStickerSlot(int index) const { return SetAt(index).stickerSlot; }

  Background& FirstBackground() const;
  /// The page's outline.
  PolygonCollider& GetCollider() const;

  void SetCloseButtonEnabled(bool enabled);
  /// A nested book's close button; empty on a main book.
  Ref<NestedBookCloseButton> CloseButton() const { return closeButton; }

  /// For a nested book, the slot of the main page whose sticker opens it.
  Ref<StickerSlot> StickerTrigger() const { return triggerSticker; }
  void SetTriggerSticker(Ref<StickerSlot> slot) { triggerSticker = slot; }

  Vec2 InitialScale() const { return initialScale; }
  void SetInitialScale(Vec2 scale) { initialScale = scale; }

 private:
  void AddNestedFurniture();

  Ref<StickerSlot> triggerSticker;
  Ref<NestedBookCloseButton> closeButton;
  Vec2 initialScale{1};
};

}  // namespace peel
