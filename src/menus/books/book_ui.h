#pragma once

#include "core/levels/level_mode.h"
#include "core/player/records.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "menus/books/book_rules.h"
#include "menus/books/book_view.h"

namespace peel {

class TabContent;

/// The card of one book on a page of the menu: locked, downloading, ready or complete. This is the
/// Normal card, which leaves a tap to its page, and the base of the others. `book_cards.h` makes
/// them.
class BookUI : public Component {
 public:
  BookUI(BookView view, const LevelMode& mode, const LevelMetadata& metadata);

  const LevelMode& GetLevelMode() const { return *mode; }
  const LevelMetadata& Metadata() const { return *metadata; }
  int LevelNumber() const { return metadata->levelNumber; }
  bool Shows(const LevelMode& levelMode, int64_t level) const {
    return *mode == levelMode && LevelNumber() == level;
  }

  /// False until the card is initialised.
  bool IsLocked() const { return isLocked; }
  bool IsInitialized() const { return isInitialized; }
  /// The placeholder of a future book.
  bool IsComingSoon() const { return LevelNumber() == ComingSoonLevel; }
  bool IsDownloading() const;
  bool IsCached() const;
  virtual int MaxStickerCount() const;
  virtual int StickerCount() const;
  /// A full board whose win was never paid is not complete: opening it pays the win.
  virtual bool IsComplete() const;
  /// Whether a stamp or an unlock is pending or playing.
  bool IsAnimating() const { return isAnimatingMarkComplete || isAnimatingLevelUnlockComplete; }

  bool Interactable() const;
  void SetInteractable(bool interactable);
  /// Off for the cards of the linear list, which are played through its action button.
  void SetIsSelectable(bool selectable);

  /// Builds and binds what this kind of card adds to the view. The card's maker calls it once.
  virtual void Assemble();
  /// Has the card initialised whenever `page` is selected.
  void FollowPage(Ref<TabContent> page);
  /// The same, and initialises it now.
  void SetMenuPage(Ref<TabContent> page);
  /// Loads the book's saved progress.
  virtual void SetLevelInfo();
  /// Takes the menu's look and decides the lock. A card that comes into view does so by itself.
  virtual void Initialize();
  void EnsureInitialized();
  void ForceReinitialize();
  void ForceUnlock();
  virtual void UpdateUI();
  /// The position that the linear look prints.
  void SetLinearLevelNumber(int position);

  // Each SetFlagTo... freezes the card in the picture that its animation starts from, until the
  // animation has played. Pages `co_await` the routines.
  void SetFlagToBeMarkCompleted();
  Routine PlayMarkCompleted(Callback<> onComplete = {});
  void SetFlagToBeUnlocked();
  Routine PlayUnlockLevel();

  /// Draws the card above an onboarding overlay, and puts it back.
  void SetSortingOrder(int order);
  void ResetSortingOrder();

  /// A tap, with the level number.
  Signal<int> onSelect;

 protected:
  virtual void ButtonSelect_OnClick() { onSelect.Raise(LevelNumber()); }
  /// The lock that the card starts with.
  virtual bool DecideIsLocked();
  /// The look that this card takes on this visit to the menu.
  virtual BookUILooks ChooseLook() const;
  /// The frame of an open, unfinished book in that look.
  virtual ui::Tone FrameTone() const;
  /// Whether a tap on the locked card offers a way in.
  virtual bool AnswersWhileLocked() const { return false; }
  /// Lets a locked card take taps exactly while it answers them.
  void RefreshLockedInput();

  BookUILooks Look() const { return look; }
  /// For a kind that decides for itself when it is done initialising.
  void SetIsInitialized(bool value) { isInitialized = value; }
  /// Decides the lock again, unless an animation holds the card.
  void RefreshLock();
  /// Names the kind of book on the card's top edge.
  void AddTag(std::string text, Color color) const;

  BookView view;
  LevelInfo data;
  bool isLocked = false;

 private:
  void Update() override;
  void OnRectChanged() override;

  bool CountsWeeklyStickers() const;
  void SetupFTUE();
  void ShowTitle(int64_t position);
  /// Shows the widgets that the card's state calls for.
  void ShowState();
  void ShowCover(bool isFinished);
  void SetProgression(int current);
  void ShowDownloadProgress(bool show);
  void SetDownloadProgress(float fraction);
  void AddButtonLeaderboard();
  void PlaySparks();
  void EndAnimation();

  const LevelMode* mode;
  const LevelMetadata* metadata;
  Ref<TabContent> menuPage;
  Ref<Button> buttonLeaderboard;
  BookUILooks look = BookUILooks::Original;
  Sequence sequencePreparingDownload;
  /// How many stickers a first-time book asks for; 0 when it asks for all.
  int ftueLevelCount = 0;
  int stickerCountWeeklyLeaderboard = 0;
  int shownDownloadPercent = -1;
  bool hasScore = false;
  bool isSelectable = true;
  bool isInitialized = false;
  bool isAnimatingMarkComplete = false;
  bool isAnimatingLevelUnlockComplete = false;
};

}  // namespace peel
