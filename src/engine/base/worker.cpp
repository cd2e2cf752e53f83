#include "engine/base/worker.h"

namespace peel {

Worker::~Worker() {
  {
    const std::lock_guard lock(mutex);
    isStopping = true;
  }
  wake.notify_one();
  if (thread.joinable()) thread.join();
}

void Worker::AwaitAll() {
  std::unique_lock lock(mutex);
  idle.wait(lock, [this] { return jobs.empty() && !isBusy; });
}

void Worker::Give(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (!thread.joinable()) thread = std::thread([this] { Loop(); });
  }
  wake.notify_one();
}

void Worker::Loop() {
  std::unique_lock lock(mutex);
  while (true) {
    wake.wait(lock, [this] { return isStopping || !jobs.empty(); });
    if (jobs.empty()) return;  // Stopping, with nothing left to do.
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    isBusy = true;
    lock.unlock();
    job();  // A packaged task keeps any exception for whoever reads its future.
    lock.lock();
    isBusy = false;
    if (jobs.empty()) idle.notify_all();
  }
}

}  // namespace peel
