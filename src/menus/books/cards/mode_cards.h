#pragma once

#include "menus/books/book_ui.h"

namespace peel {

class ProgressBarUI;

/// A card that decides its lock again each time its page is selected.
class RelockingBookUI : public BookUI {
 public:
  using BookUI::BookUI;

  void Initialize() override;

 protected:
  /// The menu's look, except that the linear list's is only for books of the chain.
  BookUILooks ChooseLook() const override;
  /// Opens the replay popup of a finished book, and otherwise starts it as one of the paid pages'.
  void PlayOrReplay() const;
};

/// A Hard book, which opens with the Normal book of its number.
class BookUIHardMode : public RelockingBookUI {
 public:
  using RelockingBookUI::RelockingBookUI;

  void Assemble() override;
  void UpdateUI() override;

 private:
  void ButtonSelect_OnClick() override;
  ui::Tone FrameTone() const override { return ui::tone::Red; }

  Ref<Node> textRequirement;
};

/// A book that opens when its four photos have been found.
class BookUICollection : public RelockingBookUI {
 public:
  using RelockingBookUI::RelockingBookUI;

  void Assemble() override;
  void Initialize() override;

 private:
  void ButtonSelect_OnClick() override;
  bool DecideIsLocked() override;
  bool AnswersWhileLocked() const override { return !IsComingSoon(); }
  void SetupProgressCollectionCount();

  Ref<Node> rectNotification;
  Ref<ProgressBarUI> progressCollection;
};

/// A book that a membership brings.
class BookUIMember : public RelockingBookUI {
 public:
  using RelockingBookUI::RelockingBookUI;

  void Assemble() override;
  /// Shows the books before that number, and that one too while a membership could be bought for
  /// it.
  void UpdateVisibility(int nextLevelIndex);

 private:
  void ButtonSelect_OnClick() override;
  bool DecideIsLocked() override;
  bool AnswersWhileLocked() const override { return true; }
  ui::Tone FrameTone() const override { return ui::tone::Gold; }
};

/// A book that rewarded videos open.
class BookUIVip : public RelockingBookUI {
 public:
  using RelockingBookUI::RelockingBookUI;

  void Assemble() override;
  void UpdateUI() override;

 private:
  void ButtonSelect_OnClick() override;
  bool DecideIsLocked() override;
  bool AnswersWhileLocked() const override { return true; }
  ui::Tone FrameTone() const override { return ui::tone::Sky; }
  void CountVideo();

  Ref<ProgressBarUI> progressBar;
};

/// The advent tree in the library.
class BookUIAdvent : public BookUI {
 public:
  using BookUI::BookUI;

  int MaxStickerCount() const override { return Places; }
  int StickerCount() const override { return placedCount; }
  bool IsComplete() const override { return placedCount >= Places; }
  void SetLevelInfo() override;

 private:
  static constexpr int Places = 24;

  bool DecideIsLocked() override { return false; }
  BookUILooks ChooseLook() const override { return BookUILooks::Original; }

  int placedCount = 0;
};

}  // namespace peel
