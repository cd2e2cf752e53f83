#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace peel {

/// A thread of its own that does jobs one at a time, in the order they were given, so that jobs on
/// the same state need no lock between them. It starts with its first job, and its destruction
/// waits for every job given. What a job gives back is read from its future on the game's thread,
/// usually at a set time (`StandIn::After`), so that the same input still gives the same run.
class Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker();

  template <class Job>
  std::shared_future<std::invoke_result_t<Job>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    std::shared_future<std::invoke_result_t<Job>> result = task->get_future().share();
    Give([task] { (*task)(); });
    return result;
  }

  /// Waits until every job given so far is done.
  void AwaitAll();

 private:
  void Give(std::function<void()> job);
  void Loop();

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> jobs;
  bool isBusy = false;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace peel
