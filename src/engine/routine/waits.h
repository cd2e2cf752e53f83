#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/callback.h"
#include "engine/routine/task.h"

namespace peel {

/// Something that a routine can `co_await`. It is asked once a frame whether it is over, and once
/// at the start, so a wait that is already over costs no frame.
class [[nodiscard]] Wait {
 public:
  virtual bool IsOver() = 0;
  virtual bool IsForEndOfFrame() const { return false; }

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) {
    return Suspend(*waiter.promise().run, waiter);
  }
  void await_resume() const noexcept {}

 protected:
  ~Wait() = default;

 private:
  bool Suspend(RoutineRun& run, std::coroutine_handle<> waiter);
};

/// Waits for a number of frames.
class WaitFrames : public Wait {
 public:
  explicit WaitFrames(int count);
  bool IsOver() override;

 private:
  int64_t lastFrame;
};

inline WaitFrames NextFrame() { return WaitFrames(1); }

/// Waits on game time, and for at least one frame.
class WaitSeconds final : public WaitFrames {
 public:
  explicit WaitSeconds(double seconds);
  bool IsOver() override;

 private:
  double endTime;
};

/// Waits on real time, which runs on in a pause, and for at least one frame.
class WaitRealSeconds final : public WaitFrames {
 public:
  explicit WaitRealSeconds(double seconds);
  bool IsOver() override;

 private:
  double endTime;
};

/// Waits until this frame has been laid out and drawn.
class EndOfFrame final : public Wait {
 public:
  bool IsOver() override { return std::exchange(hasBegun, true); }
  bool IsForEndOfFrame() const override { return true; }

 private:
  bool hasBegun = false;
};

template <class Condition>
class WaitUntil final : public Wait {
 public:
  explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}
  bool IsOver() override { return static_cast<bool>(condition()); }

 private:
  Condition condition;
};

template <class Condition>
auto WaitWhile(Condition condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

/// Makes a request that answers through a callback, and waits for the answer:
///
///   const Account account = co_await WaitForAnswer<Account>([](auto done) { Fetch(done); });
template <class T, class Request>
Task<T> WaitForAnswer(Request request) {
  // Shared with the callback, since the routine may be stopped before the answer comes.
  const auto answer = std::make_shared<std::optional<T>>();
  request(Callback<T>::Unowned([answer](T value) { *answer = std::move(value); }));
  co_await WaitUntil([&answer] { return answer->has_value(); });
  co_return std::move(**answer);
}

}  // namespace peel
