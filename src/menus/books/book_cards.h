#pragma once

#include <vector>

#include "menus/books/book_ui.h"
#include "menus/books/cards/event_tile_rules.h"

namespace peel {

class BookUITLE;
struct MenuView;

// A card is made with its saved progress loaded, as the last child of `parent`, and is named
// "book_<mode id>_<number>". Its page then calls FollowPage or SetMenuPage.

/// The card of that mode. Custom is the advent tree's, or an event's.
BookUI& AddBookCard(Node& parent, const LevelMode& mode, const LevelMetadata& metadata);
/// One for each book of the mode, in order, initialised whenever `page` is selected.
std::vector<Ref<BookUI>> AddBookCards(Node& parent, const LevelMode& mode, Ref<TabContent> page);
/// The premium page's card of a Premium, member-only or VIP book.
BookUI& AddPremiumPageCard(Node& parent, const LevelMetadata& metadata);
/// One tile for each seasonal event's book, in the registry's order, initialised now and whenever
/// `page` is selected. The tiles of the premium places join the registry.
std::vector<Ref<BookUITLE>> AddEventBookTiles(Node& parent, BookLocation location,
                                              Ref<TabContent> page);
/// What a placeholder card shows: pass it with the Premium or the Collection mode.
const LevelMetadata& ComingSoonMetadata();

/// Adds what books need before any menu exists: the photo collections and the unlocks by video.
void AddBooksToMain(Node& main);
/// Fills the Normal, Hard, Premium and Collection lists, and adds the popups that their cards open
/// and the controllers of the chain and of hard mode.
void AddBookCardsToMenu(Node& menu, const MenuView& view);

}  // namespace peel
