#pragma once

#include <string>

#include "menus/books/book_ui.h"
#include "menus/books/cards/event_tile_rules.h"

namespace peel {

class EventController;

/// One year's book of a seasonal event. In the library it is the player's to play; in the premium
/// places it is sold in the store, and then played or replayed in the event's own scene; in the
/// event books window only a bought one shows.
class BookUITLE : public BookUI {
 public:
  BookUITLE(BookView view, const LevelMode& mode, const LevelMetadata& metadata);

  /// Where it stands. Its maker sets it before the tile is initialised.
  void SetBookLocation(BookLocation location) { bookTleLocation = location; }
  BookLocation BookTleLocation() const { return bookTleLocation; }
  bool IsInPremiumTab() const { return bookTleLocation == BookLocation::PremiumTab; }
  bool IsInTlePopup() const { return bookTleLocation == BookLocation::TlePopup; }
  bool IsInPremiumPage() const { return bookTleLocation == BookLocation::PremiumPage; }

  /// The year that it shows and plays: the event's current one, unless another was set.
  std::string OverridedYear() const;
  void SetOverridedYear(std::string year);
  Ref<EventController> Event() const;
  /// Its book's product in the store.
  std::string StoreID() const;
  /// Whether its place shows it now. A tile can hide itself until its book is offered.
  bool IsListed() const { return isListed; }
  /// The real price has replaced the loading text.
  bool IsPriceInitialized() const { return isPriceInitialized; }

  void Assemble() override;
  bool IsComplete() const override { return StickerCount() >= MaxStickerCount(); }
  void SetLevelInfo() override;
  void Initialize() override;
  void UpdateUI() override;

  /// After the store has granted any non-consumable.
  void UnlockLevel(const std::string& productId);
  void ShowUnlocked();
  void PlayLevel();
  /// Empties this year's board first.
  void ReplayLevel();
  /// Plays it after a video, saving its picture once the preview opens.
  void DownloadLevel();
  void PurchaseUsingIAP();

  /// Raised when it hides or shows itself, so that a filtered list can follow.
  Signal<> onListingChanged;

 protected:
  void ButtonSelect_OnClick() override;
  bool DecideIsLocked() override;
  /// A tile for sale answers once the store has told its price: until then it has nothing to ask.
  bool AnswersWhileLocked() const override { return IsInPremiumPlace() && isPriceInitialized; }
  BookUILooks ChooseLook() const override { return BookUILooks::Original; }

 private:
  void OnEnable() override;

  bool IsInPremiumPlace() const { return IsInPremiumTab() || IsInPremiumPage(); }
  void SetListed(bool listed);
  void InitializeInPremiumPlace();
  void InitializeOnBookLocationIsTlePopup();
  void StartDownload() const;
  void ShowTitle();
  Routine UpdateIAPPrice();
  Routine UpdateUINextFrame();

  const EventTileRules* rules;
  BookLocation bookTleLocation = BookLocation::ProgressOrCompletePage;
  std::string overridedYear;
  std::string priceText;
  Ref<Node> imageButtonPurchase;
  Ref<Text> textPrice;
  RoutineHandle priceRoutine;
  bool isPriceInitialized = false;
  bool isListed = true;
};

}  // namespace peel
