#pragma once

namespace peel {

/// Leaves the first `count` books of the linear chain completed, each with a full board, and the
/// later ones untouched, as a player who had just finished them would. Returns false, changing
/// nothing, when `count` is not above 0 or the menu has not yet laid out the chain.
bool CompleteLinearBooksUpTo(int count);

}  // namespace peel
