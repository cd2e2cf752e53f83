#pragma once

#include <string>

#include "puzzle/stage/item.h"

namespace peel {

/// Gives a level scene what its page needs: the book templates, the paint, the white flash
/// and the sound of a completed sticker.
void AddBoardToLevel(Node& root);

/// Builds the book "Items/" + `templateName` below `parent`, from the game's own content or else
/// from its bundle. It serves as a `Stage::Instantiator`, and throws when the book is missing or
/// damaged.
Item& InstantiateBook(const std::string& templateName, Node& parent);

}  // namespace peel
