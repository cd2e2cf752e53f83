#pragma once

#include <string_view>

#include "core/enums.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace peel {

class GameController;
class StickerPiece;
class StickerSlot;

/// The sticker in the player's hand, from its card to the judgement of its drop. Positions are
/// screen pixels.
class StickerDrag {
 public:
  /// The layer of the tray, behind which nothing can be placed.
  static constexpr std::string_view BoardLayerName = "StickerBoard";

  struct Rules {
    SnapMode snapMode = SnapMode::Collision;
    float minimumSnapDistance = 1;  ///< For SnapMode::Distance, in world units.
  };

  explicit StickerDrag(GameController& level) : level(level) {}

  /// How far above the finger a piece of the main page rides, so that the hand never hides it.
  static float LiftOnMainPage(float pieceHeight, float orthoSize);

  Rules rules;

  /// The piece in the hand, or empty.
  Ref<StickerPiece> Piece() const { return piece; }
  /// The sticker in the hand, or the last one that was.
  int CurrentStickerIndex() const { return stickerIndex; }
  StickerSlot& CurrentSlot() const;

  // ---- The gestures of an ordinary level

  void OnStickerClicked(int index, int uiIndex, Vec2 position);
  void OnStickerDragged(int index, Vec2 position);
  void OnStickerReleased(int index, int uiIndex, Vec2 position);
  /// Lets go of the piece where it is, if one is held.
  void ReleaseInPlace();

  // ---- Their steps, for a level that judges otherwise

  bool CanPickUp(int uiIndex) const;
  /// Puts a new piece `liftHeight` above the finger, and leaves a silhouette on its card.
  void PickUp(int index, int uiIndex, Vec2 position, float liftHeight);
  /// Gives the piece its last position, after which the slots know whether it touches them.
  void LetGo(Vec2 position);
  /// Whether the slot and the piece are both out from behind the tray.
  bool IsClearOfBoard(const StickerSlot& slot) const;
  /// Either of these empties the hand.
  void HandleCorrectStickerPlacement(int slotIndex, int uiIndex);
  void HandleIncorrectStickerPlacement(int uiIndex);

 private:
  void Follow(Vec2 position);
  bool IsOnTarget(const StickerSlot& slot) const;
  /// Whether the tray lies under the point that is this many piece heights above its centre.
  bool IsOverBoard(float heights) const;

  GameController& level;
  Ref<StickerPiece> piece;
  int stickerIndex = 0;
  int stickerUIIndex = 0;
  float lift = 0;
  Vec2 lastPosition{0};
};

}  // namespace peel
