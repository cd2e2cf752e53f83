#pragma once

#include <functional>
#include <optional>

#include "drive/driver.h"
#include "engine/base/rect.h"
#include "engine/base/ref.h"

namespace peel {

class GameController;
class StickerPiece;
class StickerSlot;
class StickerUI;

/// Plays the open level with the driver's finger. It reads the scene as eyes would, and changes it
/// through pointer events alone. Points are screen pixels unless they say otherwise.
class LevelPlayer {
 public:
  /// Throws when no level is open.
  explicit LevelPlayer(Driver& driver);

  bool IsDone() const;
  /// Plays the first open card, panning and opening or closing nested books as needed.
  void PlaceOne();
  /// Drops that card far from its slot, or in a Daily level taps the bare page.
  void Misplace();
  /// Waits for the last peel of a Daily level to be counted.
  void AwaitCounter();

 private:
  int RecordedCount() const;
  bool CanAct() const;
  StickerUI& AwaitCard();
  void FollowLesson();
  void TryPlace();

  /// The part of the screen between the top bar and the tray.
  Rect PageArea() const;
  void PanTowards(const StickerSlot& slot);
  void PanBy(Vec2 offset);
  bool IsInView(const StickerSlot& slot) const;

  /// A point of `area` that passes `test`, and where a touch reaches the page.
  std::optional<Vec2> FindPagePoint(const Rect& area, const std::function<bool(Vec2)>& test) const;
  void TapSticker(const StickerSlot& slot);
  void CloseNestedBook();
  /// `destination` is asked again at the last moment, since the camera may have moved.
  void DragCard(StickerUI& card, const std::function<Vec2()>& destination);

  Driver& driver;
  Ref<GameController> level;
};

}  // namespace peel
