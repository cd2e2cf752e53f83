#include "menus/books/cards/book_ui_tle.h"

#include "menus/library/library_content.h"
#include "puzzle/downloads/download_controller.h"

namespace peel {

std::string BookUITLE::OverridedYear() const {
  return overridedYear.empty() ? CurrentYearOf(Metadata()) : overridedYear;
}

void BookUITLE::SetOverridedYear(std::string year) {
  overridedYear = std::move(year);
  SetLevelInfo();
}

void BookUITLE::SetLevelInfo() { data = LoadEventBoard(Metadata(), OverridedYear()); }

void BookUITLE::Initialize() {
  if (!IsCached())
    DownloadController::Instance()->InitiateDownloadCustomLevel(GetLevelMode(), LevelNumber(),
                                                                /*autoRetry=*/true);
  BookUI::Initialize();
}

}  // namespace peel
