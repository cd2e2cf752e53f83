#pragma once

namespace peel {

class Node;

/// The membership popups of the menu: the members-only notice, the plans' info and the new book.
void AddMembershipPopupsToMenu(Node& root);
/// Those of a level: the offer of the ad break, the plans' info and the new book.
void AddMembershipPopupsToLevel(Node& root);

}  // namespace peel
