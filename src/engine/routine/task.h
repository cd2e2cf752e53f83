#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace peel {

class RoutineRun;

namespace detail {

/// What every coroutine of one running routine knows, whatever it returns.
struct TaskPromiseBase {
  RoutineRun* run = nullptr;
  std::coroutine_handle<> caller;
  std::exception_ptr exception;

  /// `next`, unless the routine has been stopped meanwhile.
  std::coroutine_handle<> ContinueWith(std::coroutine_handle<> next) const noexcept;

  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
      return self.promise().ContinueWith(self.promise().caller);
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { exception = std::current_exception(); }
};

template <class T>
struct TaskResult : TaskPromiseBase {
  std::optional<T> value;
  void return_value(T result) { value = std::move(result); }
};

template <>
struct TaskResult<void> : TaskPromiseBase {
  void return_void() const {}
};

}  // namespace detail

/// A piece of work that spans frames and ends with a `T`. It does nothing until it is started with
/// StartRoutine or awaited inside another, to which its result or its exception then passes.
///
/// Write one as a method or a free function that takes its arguments by value: references, and
/// the captures of a lambda, do not outlive the first wait.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskResult<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const noexcept { return false; }

  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle.promise().ContinueWith(handle);
  }

  T await_resume() {
    if (handle.promise().exception) std::rethrow_exception(handle.promise().exception);
    if constexpr (!std::is_void_v<T>) return std::move(*handle.promise().value);
  }

 private:
  friend class RoutineRun;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : handle(handle) {}

  Handle handle;
};

/// A task with no result: the usual kind.
using Routine = Task<void>;

}  // namespace peel
