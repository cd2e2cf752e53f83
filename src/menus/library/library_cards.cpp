/*
 * Turns listed books into cards and taps into running levels. AddLibraryCard gives a card its year
 * and page. Taps then go through PlayLibraryCard, which picks the start by level mode, or through
 * PlayEventBook, which also needs a year.
 */
#include "menus/library/library_cards.h"

#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/game_controller_event.h"
#include "level_ui/capture/screen_capture_controller.h"
#include "menus/books/book_cards.h"
#include "menus/books/cards/book_ui_tle.h"
#include "menus/main/level_starter.h"
#include "menus/tabs/menu_page.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

constexpr float EventHideDelay = 1;

}  // namespace

BookUI& AddLibraryCard(Node& parent, const InstantiatedLevel& entry, MenuPage& page) {
  BookUI& card = AddBookCard(parent, *entry.levelMode, *entry.levelMetadata);
  // The cast gives null for cards of other kinds, which take no year.
  if (auto* eventCard = dynamic_cast<BookUITLE*>(&card)) eventCard->SetOverridedYear(entry.year);
  card.SetMenuPage(page);
  return card;
}

void PlayLibraryCard(const BookUI& card) {
  const LevelMode& mode = card.GetLevelMode();
  // The modes are tested before the event type. A card that fits no branch, such as a Hard book
  // that isn't Advent, starts nothing here.
  if (mode == LevelMode::Normal) {
    LevelStarter::Play(card.LevelNumber());
  } else if (mode == LevelMode::Collection) {
    LevelStarter::PlayCollection(card.LevelNumber());
  } else if (mode == LevelMode::Premium) {
    LevelStarter::PlayPremium(card.LevelNumber());
  } else if (card.Metadata().levelEventType == LevelEventType::Advent) {
    LoadingController::Instance()->SceneTransition(scenes::Menu, scenes::GameTree);
  }
}

void PlayEventBook(const LevelMetadata& eventBook, std::string year) {
  const auto event = EventControllerHelper::Instance()->GetController(eventBook.levelEventType);
  // The year and the chosen level are set before the transition, because the scene change is given
  // neither of them.
  GameControllerEvent::SetLevelYear(std::move(year));
  Level::Select(LevelMode::Custom, eventBook.levelNumber);
  LoadingController::Instance()->SceneTransition(scenes::Menu, event->GameSceneName(),
                                                 /*unloadAssets=*/false, nullptr, EventHideDelay,
                                                 LoadingController::LongWaitText);
}

void EarnPictureDownload(const Object* owner, Callback<> onEarned) {
  ScreenCaptureController::Instance()->OfferVideoForPicture({owner, onEarned});
}

}  // namespace peel
