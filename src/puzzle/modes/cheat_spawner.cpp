/*
 * Plays open tray cards without the player, by way of the same placing or peeling calls that the
 * level uses. Every button ends in Spawn, which checks the level and then picks the forward or the
 * reverse path.
 */
#include "puzzle/modes/cheat_spawner.h"

#include "core/levels/level_mode.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/modes/reverse_mechanic.h"
#include "puzzle/play/placement.h"
#include "puzzle/play/sticker_tray.h"

namespace peel {
namespace {

constexpr int LeftToThePlayer = 10;
constexpr int MostInCustomMode = 100;

}  // namespace

void CheatSpawner::CheatSpawnThree() const {
  for (int spawned = 0; spawned < 3; ++spawned) Spawn(/*animate=*/!level.IsReverse());
}

void CheatSpawner::CheatSpawnAll() const {
  const LevelPage& page = level.Page();
  // With 50 sets, 2 build stickers and 20 placed, 18 are spawned. A result of zero or less spawns
  // none.
  int count = page.StickerCount() - page.BuildStickersCount() - level.PlacedStickersCount() -
              LeftToThePlayer;
  if (level.CurrentLevelMode() == LevelMode::Custom) count = std::min(count, MostInCustomMode);
  for (; count > 0; --count) Spawn(/*animate=*/false);
}

void CheatSpawner::Spawn(bool animate) const {
  // Asked again for each sticker, since the one before may have used the last open card, which
  // both paths dereference unchecked.
  if (level.IsStickerStillDragged() || !level.Tray().FirstOpenCard()) return;
  level.IsReverse() ? CheatReverseSpawnByOne(animate) : CheatSpawnByOne(animate);
}

void CheatSpawner::CheatSpawnByOne(bool animate) const {
  StickerUI& card = *level.Tray().FirstOpenCard();
  const int index = card.StickerIndex();
  StickerPiece& piece = level.Placing().SpawnStickerPiece(index, /*playSound=*/true);
  level.Tray().HideStickerUI(card);
  level.SetStickerSlotToFilled(piece, index, animate);
}

void CheatSpawner::CheatReverseSpawnByOne(bool animate) const {
  // An unanimated peel sets the count of waiting peels to zero, so it must not cut into running
  // ones.
  if (!animate && level.Reverse().IsPeeling()) return;
  StickerUI& card = *level.Tray().FirstOpenCard();
  const int index = card.StickerIndex();
  card.SetIsFilled();
  level.Reverse().PeelStickerBackToBoardUI(*level.Page().PieceOn(index), index, animate);
}

}  // namespace peel
