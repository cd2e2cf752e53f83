#pragma once

namespace peel {

class Book;
class GameController;

/// Parts the page around a sticker while it peels, so that the bending sheet passes in front of
/// what is drawn below it and behind what is drawn above.
namespace PeelDepth {

void UpdateStickersZPosition(const GameController& level, int stickerIndex);

/// Brings the slots and the backgrounds back to rest.
void Reset(const GameController& level);
void ResetBackgrounds(const Book& book);

}  // namespace PeelDepth
}  // namespace peel
