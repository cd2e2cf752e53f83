#pragma once

#include "engine/base/ref.h"
#include "engine/base/signal.h"

namespace peel {

class Book;

/// What is particular about the level being played, as far as its page is concerned.
struct LevelTraits {
  bool isHardOrDaily = false;
  bool isSpreadPaintEnabled = false;
  bool hasFtueRevealList = false;
  bool hasFtueCount = false;  ///< A first-time level whose other stickers start in place.
  bool isLinearFtueEnabled = false;
  bool isWeeklyLeaderboardEnabled = false;
  bool isEventLevel = false;
  int stickerCount = 0;  ///< From the level's metadata.
};

/// The level as its books, slots, pieces and finales see it. The level's controller derives from
/// this, so that the board depends on these few operations rather than on all of the controller.
class BoardHost {
 public:
  /// The newest host. Throws when there is none.
  static BoardHost& Get();

  /// Each is raised with a sticker index. A closing book is still the current one at the raise.
  Signal<int> onNestedBookOpened;
  Signal<int> onNestedBookClosed;
  Signal<int> onPlacedStickersCountChanged;
  Signal<> onCustomNestedBookComplete;

  virtual LevelTraits Traits() const = 0;

  /// The book whose sticker sets index every slot.
  virtual Ref<Book> MainBook() const = 0;
  /// The nested book that is open, or empty.
  virtual Ref<Book> CurrentNestedBook() const = 0;
  virtual void CloseNestedBook() = 0;
  virtual void SetIsNestedBookRevealing(bool value) = 0;

  virtual int PlacedStickersCount() const = 0;
  virtual int MaxPlacedStickersCount() const = 0;

  /// The level stays paused while anything that paused it still holds it: `holder` is whoever
  /// pauses (a popup, a tutorial, a step), and letting go of a pause it does not hold does nothing.
  virtual void PauseGame(const void* holder) = 0;
  virtual void UnpauseGame(const void* holder) = 0;

 protected:
  BoardHost();
  BoardHost(const BoardHost&) = delete;
  ~BoardHost();
};

}  // namespace peel
