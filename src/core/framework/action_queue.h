#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace peel {

/// Runs steps one after another, each until it reports completion: a row of popups, for example.
class ActionQueue {
 public:
  struct Action {
    std::function<void()> start = {};   ///< Runs once, when the step reaches the head.
    std::function<void()> update = {};  ///< Runs on later updates while the step is unfinished.
    std::function<bool()> completed;    ///< Required.
  };

  void Enqueue(Action action) { Insert(actions.size(), std::move(action)); }
  /// Throws when `index` is past the end or the step has no `completed` test.
  void Insert(std::size_t index, Action action);
  void Clear();
  bool IsEmpty() const { return actions.empty(); }

  /// Starts, finishes or updates the step at the head. The owner calls it once per frame.
  void Update();

 private:
  // Shared, because a step's own callbacks may clear the queue.
  std::vector<std::shared_ptr<const Action>> actions;
  std::shared_ptr<const Action> currentAction;
};

}  // namespace peel
