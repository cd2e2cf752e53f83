#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "engine/base/object.h"

namespace peel {

/// A function to be called later that ends with its owner: calling it does nothing once the owner
/// is gone, or when it is empty. So `{this, [this] { ... }}` is always safe to hand out.
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Object* owner, Function function)
      : owner(owner->Id()), function(std::move(function)) {}
  template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Owner* owner, Method method)
      : Callback(owner, Function([owner, method](Args... args) {
                   (owner->*method)(std::move(args)...);
                 })) {}

  /// For a function that touches nothing that could die before it is called.
  static Callback Unowned(Function function) {
    Callback callback;
    callback.function = std::move(function);
    return callback;
  }

  /// True while calling it would do something.
  explicit operator bool() const { return function && (!owner || owner->IsAlive()); }

  bool IsOwnedBy(const Object* object) const { return owner == object->Id(); }

  /// The function may replace or clear this very callback while it runs.
  void operator()(Args... args) const {
    if (!*this) return;
    const Function running = function;
    running(std::forward<Args>(args)...);
  }

  /// Clears the callback, then calls what it held.
  void CallOnce(Args... args) {
    if (const Callback taken = std::exchange(*this, nullptr)) {
      taken.function(std::forward<Args>(args)...);
    }
  }

 private:
  template <class...>
  friend class Signal;

  std::optional<ObjectId> owner;
  Function function;
};

}  // namespace peel
