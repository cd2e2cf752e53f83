/*
 * Lays out a grid of card tiles and fills it with the cards of a set; the grid has to be built
 * first, because SetGachaCardUIs fills only the tiles already collected.
 */
#include "collections/unlock/collection_preview.h"

#include "collections/cards/gacha_card_ui.h"
#include "collections/gacha_collections_controller.h"
#include "core/kit/containers.h"

namespace peel {

ui::Element CollectionPreview(std::vector<Ref<GachaCardUI>>& tiles, float tileScale) {
  // Each tile has a cell of its own, so that hiding one moves no other.
  const auto cell = [&tiles](int) { return ui::Stack{GachaCardTile().Fill().Into(tiles)}; };
  return ui::Grid(3, GachaCardSize * tileScale, ui::Repeat(GachaConfigSO::CardCount, cell));
}

void SetGachaCardUIs(const std::vector<Ref<GachaCardUI>>& tiles, const GachaConfigSO& set) {
  // Tile and card share an index, so the set needs at least as many cards as there are tiles.
  for (size_t index = 0; index < tiles.size(); ++index) {
    tiles[index]->SetCard({.data = &set.cardCollectionSOList.at(index), .isDuplicated = true});
  }
}

const GachaConfigSO& CollectionAt(int64_t linearLevel) {
  return *GachaCollectionsController::Instance()->GachaConfigLinearLevelDict().at(linearLevel);
}

}  // namespace peel
