#pragma once

namespace peel {

class Node;

/// The login calendar and its popup, which decide at each menu start whether a day is due.
void AddDailyRewardToMenu(Node& root);

}  // namespace peel
