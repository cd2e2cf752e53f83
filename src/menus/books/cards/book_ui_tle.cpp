/*
 * Runs the card of one seasonal event book, with bookTleLocation choosing the path. A library tile
 * initialises straight away, a premium tile must first pass IsOfferedYet and then polls the store
 * for its price, and a popup tile hides unless its book is unlocked. In the premium and popup
 * paths the year is settled first, because SetLevelInfo loads the board of OverridedYear(), and
 * BookUI::Initialize follows. A purchase comes back through onNonConsumablePurchased, which writes
 * the unlock and refreshes the tile after the commit.
 */
#include "menus/books/cards/book_ui_tle.h"

#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "engine/routine/waits.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "level_ui/capture/screen_capture_controller.h"
#include "menus/books/cards/card_parts.h"
#include "menus/books/popups/premium_confirmation_ui_controller.h"
#include "menus/library/library_cards.h"
#include "menus/library/library_page_mode_ui_controller.h"
#include "menus/library/replay_ui_controller.h"
#include "menus/premium/premium_page_menu_ui.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/app_controller.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

constexpr const char* LoadingText = "Loading...";
constexpr const char* PurchaseLocation = "premium_page";
constexpr const char* UnlockQuestion = "Do you want to unlock this level?";
constexpr float PriceRetrySeconds = 0.5f;
constexpr float TwoLineCaptionSize = 40;

}  // namespace

BookUITLE::BookUITLE(BookView view, const LevelMode& mode, const LevelMetadata& metadata)
    : BookUI(view, mode, metadata),
      rules(&EventTileRules::Of(metadata.levelEventType)),
      priceText(LoadingText) {}

Ref<EventController> BookUITLE::Event() const {
  return EventControllerHelper::Instance()->GetController(Metadata().levelEventType);
}

// An empty overridedYear means that no year was set. The current year is then asked for at each
// call and not stored.
std::string BookUITLE::OverridedYear() const {
  return overridedYear.empty() ? CurrentYearOf(Metadata()) : overridedYear;
}

// The loaded board belongs to one year, so a change of year has to reload it at once.
void BookUITLE::SetOverridedYear(std::string year) {
  overridedYear = std::move(year);
  SetLevelInfo();
}

std::string BookUITLE::StoreID() const { return Event()->StoreID(); }

void BookUITLE::Assemble() {
  BookUI::Assemble();
  card_parts::Plate("imageButtonPurchase", LoadingText, ui::tone::Green)
      .Hidden()
      .Into(imageButtonPurchase)
      .Into(textPrice)
      .Build(*view.footer);
  AppController::Instance()->onNonConsumablePurchased.Connect(
      this, [this](const IAPPackSO*, const std::string& productId) { UnlockLevel(productId); });
}

void BookUITLE::SetLevelInfo() { data = LoadEventBoard(Metadata(), OverridedYear()); }

void BookUITLE::Initialize() {
  if (IsInitialized()) return;
  switch (bookTleLocation) {
    case BookLocation::ProgressOrCompletePage:
      BookUI::Initialize();
      return ShowTitle();
    case BookLocation::PremiumTab:
      if (!AppController::IsSubscriptionEnabled()) {
        // Marked initialised although nothing was built, so that later calls return at the first
        // check. The unoffered tile in InitializeInPremiumPlace is left unmarked and is asked
        // again.
        SetIsInitialized(true);
        return SetListed(false);
      }
      return InitializeInPremiumPlace();
    case BookLocation::PremiumPage:
      return InitializeInPremiumPlace();
    case BookLocation::TlePopup:
      return InitializeOnBookLocationIsTlePopup();
  }
}

void BookUITLE::InitializeInPremiumPlace() {
  const Ref<EventController> event = Event();
  // With a first year of 2023 and a current year of 2025, the tile sells 2023. With
  // keepsCurrentYear the field is left alone, so it sells 2025 unless SetOverridedYear chose
  // another. IsOfferedYet and SetLevelInfo below both read the outcome.
  if (!rules->keepsCurrentYear) overridedYear = event->StartEventYear();
  // Left uninitialised, so that the next selection of its page asks again.
  if (!IsOfferedYet(*rules, *event, OverridedYear())) return SetListed(false);
  SetListed(true);
  SetLevelInfo();
  BookUI::Initialize();
  ShowTitle();
  // A hidden tile leaves the polling to OnEnable.
  if (IsActiveInHierarchy()) RestartRoutine(priceRoutine, UpdateIAPPrice());
}

void BookUITLE::InitializeOnBookLocationIsTlePopup() {
  overridedYear = Event()->StartEventYear();
  if (!UserData::IsEventLevelUnlocked(LevelNumber())) {
    SetIsInitialized(true);
    return SetListed(false);
  }
  SetListed(true);
  SetLevelInfo();
  BookUI::Initialize();
  ShowTitle();
}

// Only the premium places can lock a tile; in the library and the popup the answer is false.
// Deciding also has a side effect: an open book starts its download here.
bool BookUITLE::DecideIsLocked() {
  const bool locked = IsInPremiumPlace() && !UserData::IsEventLevelUnlocked(LevelNumber());
  // Event books are not fetched ahead: an open one is fetched once it is shown.
  if (!locked) StartDownload();
  return locked;
}

void BookUITLE::StartDownload() const {
  if (IsCached()) return;
  DownloadController::Instance()->InitiateDownloadCustomLevel(LevelMode::Custom, LevelNumber(),
                                                              /*autoRetry=*/true);
}

void BookUITLE::ShowTitle() {
  const std::string& title = Metadata().title;
  if (!rules->ShowsYearIn(bookTleLocation)) return view.textCaption->SetText(title);
  // Two lines in the room of one.
  view.textCaption->SetFontSize(TwoLineCaptionSize);
  view.textCaption->SetText(title + "\n" + OverridedYear());
}

void BookUITLE::SetListed(bool listed) {
  // The exchange stores the new value and compares the old one, so the signal is raised on real
  // changes only. Since isListed starts as true, a first SetListed(true) does nothing.
  if (std::exchange(isListed, listed) == listed) return;
  SetActive(listed);
  onListingChanged.Raise();
}

void BookUITLE::UpdateUI() {
  BookUI::UpdateUI();
  imageButtonPurchase->SetActive(isLocked && IsInPremiumPlace());
  textPrice->SetText(priceText);
}

// Routines end while the tile is hidden, and the price would stay "Loading..." for good.
void BookUITLE::OnEnable() {
  if (IsInitialized() && IsInPremiumPlace() && !isPriceInitialized) {
    RestartRoutine(priceRoutine, UpdateIAPPrice());
  }
}

// Asks the store every half second until it returns a price; a missing one counts as empty and
// keeps the loop going. The wait follows the successful request too, so the price appears half a
// second after it was received.
Routine BookUITLE::UpdateIAPPrice() {
  std::string price;
  while (price.empty()) {
    price = IAPManager::Instance()->GetProductCompletePrice(StoreID()).value_or("");
    priceText = LoadingText;
    co_await WaitSeconds(PriceRetrySeconds);
  }
  priceText = std::move(price);
  textPrice->SetText(priceText);
  // AnswersWhileLocked reads this flag, so it is set before the input is refreshed.
  isPriceInitialized = true;
  RefreshLockedInput();
}

void BookUITLE::ButtonSelect_OnClick() {
  if (bookTleLocation == BookLocation::ProgressOrCompletePage) {
    return BookUI::ButtonSelect_OnClick();
  }
  if (isLocked) {
    // Until the store has priced it, there is nothing to ask.
    if (!AnswersWhileLocked()) return;
    PremiumConfirmationUIController::Instance()->Show(
        Metadata().title, UnlockQuestion,
        {priceText + " <size=93%>", {this, &BookUITLE::PurchaseUsingIAP}});
    return;
  }
  // IsBoardFull looks at the board that SetLevelInfo loaded for the shown year. An unfinished book
  // opens directly, and a full one offers replay, play or download.
  if (!IsBoardFull(Metadata(), data)) return PlayLevel();
  ReplayUIController::Instance()->Show(
      LevelMode::Custom, LevelNumber(), {this, &BookUITLE::ReplayLevel},
      {this, &BookUITLE::PlayLevel}, {this, &BookUITLE::DownloadLevel});
}

void BookUITLE::PurchaseUsingIAP() {
  IAPManager::Instance()->Purchase(StoreID(), PurchaseLocation);
}

// The store's delivery is a grant: the unlock goes into its save, and the popup, the library, the
// download and the tile follow that save.
void BookUITLE::UnlockLevel(const std::string& productId) {
  // The signal reports other products as well, so a tile reacts only to its own.
  if (productId != StoreID()) return;
  UserData::UnlockEventLevel(LevelNumber());
  Grant::AfterCommit([tile = Ref<BookUITLE>(this)] {
    if (const auto confirmation = PremiumConfirmationUIController::Instance()) confirmation->Hide();
    if (const auto library = LibraryPageModeUIController::Instance()) {
      library->RefreshTLE1000BookSettings();
    }
    if (tile) tile->ShowUnlocked();
  });
}

void BookUITLE::ShowUnlocked() {
  // An uninitialised tile needs no refresh: DecideIsLocked will read the new unlock from the save.
  if (!IsInitialized()) return;
  isLocked = false;
  // Taps are accepted only if the book is already cached; otherwise the download has to come
  // first.
  SetInteractable(IsCached());
  StartDownload();
  if (IsActiveInHierarchy()) StartRoutine(UpdateUINextFrame());
}

Routine BookUITLE::UpdateUINextFrame() {
  co_await NextFrame();
  UpdateUI();
}

void BookUITLE::PlayLevel() {
  PremiumPageMenuUI::SetLastOpenedLevelModeId(LevelMode::Custom.id);
  PlayEventBook(Metadata(), OverridedYear());
}

void BookUITLE::ReplayLevel() {
  ResetEventBoard(Metadata(), OverridedYear());
  PlayLevel();
}

void BookUITLE::DownloadLevel() {
  EarnPictureDownload(this, {this, [this] {
                               // Raised ahead of PlayLevel, so that the flag is already set when
                               // the event's scene opens.
                               ScreenCaptureController::SetShouldDownloadImageOnPreviewInit(true);
                               PlayLevel();
                             }});
}

}  // namespace peel
