#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace peel {

class GameController;
class PolygonCollider;
class StickerSlot;

/// Tells a tap on the page from the end of a pan or a drag, and acts on what it hits: it opens a
/// nested book, bookmarks a slot, or peels a sticker off.
class PageTaps {
 public:
  /// Long enough for the press of a button to be over.
  static constexpr float ButtonPressSeconds = 0.2f;

  explicit PageTaps(GameController& level) : level(level) {}

  /// Runs every frame.
  void Update();

  /// For a button's press, whose release must not reach the page.
  void IgnoreTapsFor(float seconds) { handleTouchDisableCounter = seconds; }
  /// The touch under way is something else than a tap.
  void CancelTap() { isTapCancelled = true; }

  /// Acts on a tap at a screen point.
  void GetTouchedSticker(Vec2 screenPoint);

 private:
  void HandleTouchSticker();
  void FindHits(Vec2 worldPoint);
  bool CanBookmark(const StickerSlot& slot) const;
  StickerSlot* TopmostSlot() const;
  void TapSticker(StickerSlot& slot);
  void TapBarePage(Vec2 worldPoint);

  GameController& level;
  std::vector<Ref<PolygonCollider>> hits;
  float handleTouchDisableCounter = 0;
  bool isTapCancelled = false;
  bool isAllowedToPeelSticker = false;
};

}  // namespace peel
