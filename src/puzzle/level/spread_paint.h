#pragma once

namespace peel {

class GameController;
class LevelPage;
class StickerPiece;

/// The look in which colour spreads over the page from each placed sticker.
namespace SpreadPaint {

/// Has every unfinished background take its colour from a paint mask.
void SetupPaintBackground(const GameController& level);
/// Has the empty slots take theirs from the main mask too.
void SetupPaintStickers(const LevelPage& page);

/// Starts the blob of a placed piece, if the level has this look.
void HandlePaintSticker(const GameController& level, const StickerPiece& piece, bool isInstant);

}  // namespace SpreadPaint
}  // namespace peel
