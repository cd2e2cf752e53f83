#pragma once

#include <string>

#include "menus/books/book_ui.h"

namespace peel {

/// One year's book of a seasonal event.
// Not yet built: its lock, price and purchase, after which it calls RefreshTLE1000BookSettings.
class BookUITLE : public BookUI {
 public:
  using BookUI::BookUI;

  /// The year that it shows and plays: the event's current one, unless another was set.
  std::string OverridedYear() const;
  void SetOverridedYear(std::string year);

  bool IsComplete() const override { return StickerCount() >= MaxStickerCount(); }
  void SetLevelInfo() override;
  /// Also has the book fetched: event books are not downloaded ahead.
  void Initialize() override;

 private:
  bool DecideIsLocked() override { return false; }
  BookUILooks ChooseLook() const override { return BookUILooks::Original; }

  std::string overridedYear;
};

}  // namespace peel
