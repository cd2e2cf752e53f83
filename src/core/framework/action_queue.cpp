/*
 * Works only on the head of the list and does one thing per update: it starts, finishes or updates
 * that step. A step that is complete from the outset therefore still takes two updates.
 */
#include "core/framework/action_queue.h"

#include <stdexcept>

namespace peel {

void ActionQueue::Insert(std::size_t index, Action action) {
  if (index > actions.size()) throw std::out_of_range("The action queue has no such position.");
  if (!action.completed) throw std::invalid_argument("A queued action needs a completion test.");
  actions.insert(actions.begin() + static_cast<std::ptrdiff_t>(index),
                 std::make_shared<const Action>(std::move(action)));
}

void ActionQueue::Clear() {
  actions.clear();
  currentAction.reset();
}

void ActionQueue::Update() {
  if (actions.empty()) return;
  const auto head = actions.front();
  if (head != currentAction) {
    currentAction = head;
    if (head->start) head->start();
  } else if (head->completed()) {
    // Removed by identity, since the completion test may itself have changed the queue.
    std::erase(actions, head);
    currentAction.reset();
  } else if (head->update) {
    head->update();
  }
}

}  // namespace peel
