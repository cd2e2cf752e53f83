/*
 * Sorts the player's books into the progress and complete lists. ForEachBook walks the modes in
 * the order of ListedModes and each mode's levels upwards, which fixes the order of the cards.
 * Both Calculate functions hand each book to one of the List helpers, which read scores and saved
 * boards and append entries. They differ in which books they let through and in how they treat
 * events. The board functions at the end serve the cards as well.
 */
#include "menus/library/library_content.h"

#include "collections/collection_controller.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/offline_event_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

constexpr std::array ListedModes{&LevelMode::Custom,  &LevelMode::Normal, &LevelMode::Hard,
                                 &LevelMode::Premium, &LevelMode::Vip,    &LevelMode::Collection,
                                 &LevelMode::Member};
constexpr int TreeOrnaments = 24;
/// The winter board of this year is saved without its year.
constexpr std::string_view FirstWinter = "2023";

Ref<EventController> EventOf(const LevelMetadata& book) {
  return EventControllerHelper::Instance()->GetController(book.levelEventType);
}

// Entries keep the addresses of the mode and metadata passed to visit, not copies, so the metadata
// must stay loaded while a list is in use.
void ForEachBook(const auto& visit) {
  for (const LevelMode* mode : ListedModes) {
    // Levels count from 1, and a number without metadata is skipped.
    for (int64_t level = 1; level <= mode->Chapter().LevelCount(); ++level) {
      if (const LevelMetadata* book = mode->LoadMetadata(level)) visit(*mode, *book);
    }
  }
}

bool IsUnlocked(const LevelMode& mode, const LevelMetadata& book) {
  const int level = book.levelNumber;
  if (mode == LevelMode::Premium) return UserData::IsPremiumLevelUnlocked(level);
  if (mode == LevelMode::Member) return UserData::IsMemberOnlyLevelUnlocked(level);
  // With a minRvCount of 3, a count of 2 leaves the book locked and 3 opens it.
  if (mode == LevelMode::Vip) return UserData::GetVipWatchRvCount(level) >= book.minRvCount;
  if (mode == LevelMode::Collection) return CollectionController::Instance()->IsCompleted(level);
  // Both callers keep Custom books away, so this is for Normal and Hard. With 12 levels unlocked,
  // book 12 is open and book 13 is not.
  return level <= AppController::Instance()->LevelsUnlocked();
}

/// The stickers of the book on its saved board.
int PlacedOf(const LevelMode& mode, const LevelMetadata& book) {
  return book.CountPlacedStickers(UserData::LoadLevel(mode, book.levelNumber).placedStickers);
}

void ListByProgress(LibraryContent& content, const LevelMode& mode, const LevelMetadata& book) {
  // A score puts the book in complete whatever its board holds. Without one, a single placed
  // sticker is enough for progress, and an untouched book is listed nowhere.
  if (Level::GetScore(mode, book.levelNumber) > 0) {
    content.complete.push_back({&mode, &book});
  } else if (PlacedOf(mode, book) > 0) {
    content.progress.push_back({&mode, &book});
  }
}

void ListTree(LibraryContent& content, const LevelMetadata& book) {
  // The tree's own save decides: 23 ornaments leave the book out, 24 list it as complete. It is
  // never listed as in progress.
  if (std::ssize(UserData::LoadLevelTree().placedStickers) >= TreeOrnaments) {
    content.complete.push_back({&LevelMode::Custom, &book});
  }
}

void ListWinter(LibraryContent& content, const LevelMetadata& book) {
  // Looks at the current year's board alone; a full board from an earlier winter doesn't list the
  // book here.
  const LevelInfo board = LoadEventBoard(book, CurrentYearOf(book));
  if (IsBoardFull(book, board)) {
    content.complete.push_back({&LevelMode::Custom, &book});
  }
}

/// An unfinished event book is only offered again when it was bought, and its first run is over.
bool IsTLELevelProgress(const LevelMetadata& book, bool isFirstEventEnded, const LevelInfo& board) {
  return isFirstEventEnded && UserData::IsEventLevelUnlocked(book.levelNumber) &&
         Level::GetScore(LevelMode::Custom, book.levelNumber) <= 0 &&
         !board.placedStickers.empty() && !IsBoardFull(book, board);
}

/// An empty `year` stands for the event's current one.
void ListEventYear(LibraryContent& content, const LevelMetadata& book, const std::string& year) {
  const bool isFirstYear = year == FirstYearOf(book);
  const LevelInfo board = LoadEventBoard(book, year.empty() ? CurrentYearOf(book) : year);
  // The first year's score is kept without a year. If the first year is 2022, "2022" reads the
  // plain score and "2024" reads the score saved under 2024.
  const float score = isFirstYear || year.empty()
                          ? Level::GetScore(LevelMode::Custom, book.levelNumber)
                          : Level::GetScore(LevelMode::Custom, year, book.levelNumber);
  const InstantiatedLevel entry{&LevelMode::Custom, &book, year};
  if (score > 0 || IsBoardFull(book, board)) content.complete.push_back(entry);
  // For a year other than the first the flag is false, so later runs can appear in complete but
  // not in progress. No entry lands in both lists, as progress needs a zero score and a board that
  // isn't full.
  if (IsTLELevelProgress(book, isFirstYear && EventOf(book)->IsFirstEventEnded(), board)) {
    content.progress.push_back(entry);
  }
}

void ListEvent(LibraryContent& content, const LevelMetadata& book) {
  const Ref<EventController> event = EventOf(book);
  if (!event) return;
  const bool isRotated =
      OfflineEventController::IsEnabled() &&
      OfflineEventController::Instance()->IsIncludedInOfflineEvent(event->Type());
  // An event that neither repeats nor rotates gets one entry, without a year.
  if (!event->IsRepeatableNextYear() && !isRotated) return ListEventYear(content, book, "");

  // Counts down so that the newest year comes first. A repeating event that starts in 2025 and
  // began in 2023 gives 2025, 2024 and 2023; a rotated one that doesn't repeat starts from the
  // server's year.
  const DateTime latest =
      event->IsRepeatableNextYear() ? event->StartDate() : TimedEvent::ServerDate();
  for (int year = latest.Year(); year >= event->FirstYear(); --year) {
    ListEventYear(content, book, std::to_string(year));
  }
}

}  // namespace

LibraryContent CalculateLibraryPopupContent() {
  LibraryContent content;
  ForEachBook([&content](const LevelMode& mode, const LevelMetadata& book) {
    // Comes before the tests of mode and unlocking, so neither of them holds the tree back.
    if (book.levelEventType == LevelEventType::Advent) return ListTree(content, book);
    if (book.levelEventType == LevelEventType::Winter) return ListWinter(content, book);
    if (mode != LevelMode::Custom && IsUnlocked(mode, book)) ListByProgress(content, mode, book);
  });
  return content;
}

LibraryContent CalculateLibraryPageContent() {
  LibraryContent content;
  ForEachBook([&content](const LevelMode& mode, const LevelMetadata& book) {
    if (book.levelEventType == LevelEventType::Advent) return ListTree(content, book);
    // Custom winter books take this path too, year by year, unlike in the popup's list.
    if (mode == LevelMode::Custom) return ListEvent(content, book);
    // Premium and collection books skip the unlock test, but ListByProgress still drops those with
    // neither a score nor a placed sticker.
    if (mode == LevelMode::Premium || mode == LevelMode::Collection || IsUnlocked(mode, book)) {
      ListByProgress(content, mode, book);
    }
  });
  return content;
}

// The book's event type must have a controller, here and in FirstYearOf.
std::string CurrentYearOf(const LevelMetadata& eventBook) {
  return EventOf(eventBook)->StartDateYear();
}

std::string FirstYearOf(const LevelMetadata& eventBook) {
  return EventOf(eventBook)->StartEventYear();
}

LevelInfo LoadEventBoard(const LevelMetadata& eventBook, std::string_view year) {
  LevelInfo board = eventBook.levelEventType == LevelEventType::Winter
                        ? UserData::LoadLevelWinter(year)
                        : UserData::LoadLevelEvent(LevelMode::Custom, eventBook.levelNumber, year);
  // Removes stickers from this local board, not from the save. Callers that test placedStickers
  // for emptiness then see just the book's own.
  std::erase_if(board.placedStickers,
                [&](int sticker) { return !eventBook.IsPlacedSticker(sticker); });
  return board;
}

void ResetEventBoard(const LevelMetadata& eventBook, std::string_view year) {
  if (eventBook.levelEventType == LevelEventType::Winter && year == FirstWinter) {
    UserData::ResetLevel(LevelMode::Custom, eventBook.levelNumber);
  } else {
    UserData::ResetLevelEvent(LevelMode::Custom, eventBook.levelNumber, year);
  }
}

bool IsBoardFull(const LevelMetadata& book, const LevelInfo& board) {
  // A board that was never saved is not full, even while its book has no stickers yet.
  const int placed = book.CountPlacedStickers(board.placedStickers);
  return placed > 0 && placed >= book.stickerCount;
}

}  // namespace peel
