#pragma once

#include <string>

#include "engine/base/callback.h"
#include "menus/library/library_content.h"

// What the library and the home page's two pages do alike with their cards.
namespace peel {

class BookUI;
class MenuPage;
class Node;

/// Adds the card of a listed book, ready on its page.
BookUI& AddLibraryCard(Node& parent, const InstantiatedLevel& entry, MenuPage& page);

/// Opens the book of a Normal, Premium, collection or tree card. The other kinds answer their own
/// taps, and an event book needs its year.
void PlayLibraryCard(const BookUI& card);
void PlayEventBook(const LevelMetadata& eventBook, std::string year);

/// Asks for the gallery, then for a video, and calls `onEarned` when that was watched.
void EarnPictureDownload(const Object* owner, Callback<> onEarned);

}  // namespace peel
