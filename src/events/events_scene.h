#pragma once

namespace peel {

class Node;

/// Adds the advent calendar, the seasonal events and the daily challenges.
void AddEventsToMain(Node& root);

}  // namespace peel
