#pragma once

namespace peel {

/// Gives the shop its cards that are paid for with keys or money: the key or gem section, the
/// money sections, the card packs and, in the menu, the daily offer. Call it while "Main" is built.
void AddSoftPacksToShop();

}  // namespace peel
