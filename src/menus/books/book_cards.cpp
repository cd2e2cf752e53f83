/*
 * Creates the book cards of the menu and the controllers that go with them. AddBookCard maps a
 * mode to its card class, and the list functions call it or AddCard for each level or event and
 * tie the result to a page. FillLists uses these to fill the menu's tabs. AddBooksToMain has to
 * run before AddBookCardsToMenu, because building a Normal card asks the NormalLevelsUnlocker that
 * it adds.
 */
#include "menus/books/book_cards.h"

#include <fmt/core.h>

#include "collections/collection_controller.h"
#include "core/kit/kit.h"
#include "economy/reward_library.h"
#include "engine/base/json_reader.h"
#include "engine/scene/world.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "menus/books/cards/book_ui_tle.h"
#include "menus/books/cards/mode_cards.h"
#include "menus/books/cards/premium_cards.h"
#include "menus/books/normal_levels_unlocker.h"
#include "menus/books/popups/collection_set_ui_controller.h"
#include "menus/books/popups/premium_confirmation_ui_controller.h"
#include "menus/hard/hard_mode_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/linear/new_original_linear_level_progression_ui.h"
#include "menus/main/level_starter.h"
#include "menus/main/menu_view.h"
#include "menus/tabs/menu_page.h"

namespace peel {
namespace {

constexpr const char* SettingsFile = "menus/books.json";

void AddUnlockButton(BookUI& card, Node& footer) {
  Ref<Button> buttonUnlock;
  ui::VideoButton("buttonUnlock", "Unlock")
      .Size(BookFooterWidth, ui::ButtonSize::Small.y)
      .Into(buttonUnlock)
      .Build(footer);
  card.GetNode().Add<NormalLevelUnlockerUI>(card, buttonUnlock);
}

// Builds the view, puts the card component on its root and assembles it, in that order. It returns
// the base type for every Card, so that AddBookCard can choose among the instances through one
// function pointer.
template <class Card>
BookUI& AddCard(Node& parent, const LevelMode& mode, const LevelMetadata& metadata) {
  const World::Batch batch;
  const BookView view =
      BuildBookView(parent, fmt::format("book_{}_{}", mode.id, metadata.levelNumber));
  BookUI& card = view.root->Add<Card>(view, mode, metadata);
  card.Assemble();
  // Only Normal levels listed in the settings file as unlockable by video get the extra button in
  // their footer.
  if (mode == LevelMode::Normal &&
      NormalLevelsUnlocker::Instance()->IsUnlockable(metadata.levelNumber)) {
    AddUnlockButton(card, *view.footer);
  }
  return card;
}

/// For the cards that leave a tap to their page.
void PlayOnSelect(const std::vector<Ref<BookUI>>& cards, void (*play)(int)) {
  // The target is a plain function, so there is no object to own the connection.
  for (const Ref<BookUI>& card : cards) card->onSelect.ConnectUnowned(play);
}

// The calls for contentPremium run in the order in which its cards are added: Member, Premium,
// Vip, event tiles and last the coming-soon card.
void FillLists(const MenuView& view) {
  PlayOnSelect(AddBookCards(*view.contentNormal, LevelMode::Normal, view.pageNormalMode),
               LevelStarter::Play);
  AddBookCards(*view.contentHardMode, LevelMode::Hard, view.pageHardMode);

  AddBookCards(*view.contentPremium, LevelMode::Member, view.pageHomePremium);
  PlayOnSelect(AddBookCards(*view.contentPremium, LevelMode::Premium, view.pageHomePremium),
               LevelStarter::PlayPremium);
  AddBookCards(*view.contentPremium, LevelMode::Vip, view.pageHomePremium);
  AddEventBookTiles(*view.contentPremium, BookLocation::PremiumTab, view.pageHomePremium);
  // Added on its own and not through PlayOnSelect, so selecting it does not reach
  // LevelStarter::PlayPremium.
  AddBookCard(*view.contentPremium, LevelMode::Premium, ComingSoonMetadata())
      .FollowPage(view.pageHomePremium);

  AddBookCards(*view.contentCollection, LevelMode::Collection, view.pageCollection);
  // The card is of the Collection kind, though the metadata it shows is looked up under Premium.
  AddBookCard(*view.contentCollection, LevelMode::Collection, ComingSoonMetadata())
      .FollowPage(view.pageCollection);
}

}  // namespace

BookUI& AddBookCard(Node& parent, const LevelMode& mode, const LevelMetadata& metadata) {
  // Custom levels split by event type: all but Advent become BookUITLE here, and Advent goes on to
  // the choice below.
  if (mode == LevelMode::Custom && metadata.levelEventType != LevelEventType::Advent) {
    return AddCard<BookUITLE>(parent, mode, metadata);
  }
  // A mode not named here, such as Normal, gets the plain BookUI.
  const auto add = mode == LevelMode::Hard         ? AddCard<BookUIHardMode>
                   : mode == LevelMode::Premium    ? AddCard<BookUIPremium>
                   : mode == LevelMode::Collection ? AddCard<BookUICollection>
                   : mode == LevelMode::Vip        ? AddCard<BookUIVip>
                   : mode == LevelMode::Member     ? AddCard<BookUIMember>
                   : mode == LevelMode::Custom     ? AddCard<BookUIAdvent>
                                                   : AddCard<BookUI>;
  return add(parent, mode, metadata);
}

std::vector<Ref<BookUI>> AddBookCards(Node& parent, const LevelMode& mode, Ref<TabContent> page) {
  std::vector<Ref<BookUI>> cards;
  // Levels count from 1 and the last is included: a count of 3 makes cards 1, 2 and 3, and a count
  // of 0 returns an empty list.
  for (int level = 1; level <= mode.Chapter().LevelCount(); ++level) {
    cards.emplace_back(AddBookCard(parent, mode, MetadataOf(mode, level)))->FollowPage(page);
  }
  return cards;
}

BookUI& AddPremiumPageCard(Node& parent, const LevelMetadata& metadata) {
  // The mode comes from the metadata and is dereferenced, so the metadata must have one.
  return AddCard<BookUIPremiumPage>(parent, *metadata.LevelMode(), metadata);
}

std::vector<Ref<BookUITLE>> AddEventBookTiles(Node& parent, BookLocation location,
                                              Ref<TabContent> page) {
  const bool isSold = location == BookLocation::PremiumTab || location == BookLocation::PremiumPage;
  EventControllerHelper& registry = *EventControllerHelper::Instance();
  std::vector<Ref<BookUITLE>> tiles;
  // Makes a tile for every event in the list, whatever the location.
  for (const Ref<EventController>& event : registry.EventDataList()) {
    // The cast holds because AddCard has just created a BookUITLE and merely returns it as its
    // base.
    auto& tile = static_cast<BookUITLE&>(
        AddCard<BookUITLE>(parent, LevelMode::Custom, event->EventMetadata()));
    tile.SetBookLocation(location);
    // At once, so that a tile that its place hides never shows.
    tile.SetMenuPage(page);
    // Only tiles on the premium tab or premium page are registered with the helper; those
    // elsewhere are just returned.
    if (isSold) registry.AddBookUI(tile);
    tiles.emplace_back(tile);
  }
  return tiles;
}

const LevelMetadata& ComingSoonMetadata() {
  return MetadataOf(LevelMode::Premium, ComingSoonLevel);
}

void AddBooksToMain(Node& main) {
  std::vector<int> unlockable;
  for (const JsonReader& level : JsonReader::LoadContent(SettingsFile)["unlockedByVideo"].Items()) {
    // Level numbers start at 1, so 0 and negative values are outside the accepted range.
    unlockable.push_back(level.Int(1, INT32_MAX));
  }
  main.AddChild("NormalLevelsUnlocker").Add<NormalLevelsUnlocker>(std::move(unlockable));
  main.AddChild("CollectionController").Add<CollectionController>();
}

void AddBookCardsToMenu(Node& menu, const MenuView& view) {
  FillLists(view);
  const JsonReader hardRewards = JsonReader::LoadContent(SettingsFile)["hardRewards"];
  // The hard mode rewards are required: an empty list is reported as a failure before the
  // controller is created.
  if (hardRewards.Items().empty()) hardRewards.Fail("must not be empty");
  menu.AddChild("HardModeController")
      .Add<HardModeController>(RewardLibrary::Get().ReadList(hardRewards));
  auto& hardPage =
      menu.AddChild("HardModeUIController").Add<HardModeUIController>(view.goNotificationHardMode);
  // The controller has to exist before this, as the page's selection signal is connected to it.
  view.pageHardMode->onSelected.Connect(&hardPage, &HardModeUIController::Page_OnVisible);
  menu.AddChild("NewOriginalLinearLevelProgressionUI")
      .Add<NewOriginalLinearLevelProgressionUI>(view.pageHome->GetNode(),
                                                view.scrollRectNormalMode);
  menu.AddChild("LinearFtueBooksController").Add<LinearFtueBooksController>();
  PremiumConfirmationUIController::AddTo(menu);
  CollectionSetUIController::AddTo(menu);
}

}  // namespace peel
