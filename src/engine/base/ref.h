#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/base/copy_scope.h"
#include "engine/base/object.h"

namespace peel {

/// Thrown on using a `Ref` that was never set or whose object has been destroyed.
class EmptyRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A checked handle to an object that somebody else owns. It reads as empty once the object is
/// destroyed; using an empty one throws. `T` may be merely declared where a Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : id(object ? object->Id() : ObjectId{}) {}
  template <std::derived_from<T> U>
  Ref(U& object) : id(object.Id()) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : id(CopyScope::Translate(other.Id())) {}

  Ref(const Ref& other) : id(CopyScope::Translate(other.id)) {}
  Ref(Ref&&) = default;
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) = default;

  explicit operator bool() const { return id.IsAlive(); }

  /// The object or null. Do not keep the pointer beyond the current step.
  T* Get() const { return static_cast<T*>(id.Find()); }

  T& operator*() const {
    T* object = Get();
    if (!object) [[unlikely]]
      ThrowEmptyRef(typeid(T));
    return *object;
  }
  T* operator->() const { return &**this; }

  /// The same object as a `U`, or empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(id.Find());
  }

  ObjectId Id() const { return id; }

  /// All empty handles are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id.Find() == other.Id().Find();
  }
  bool operator==(const Object* object) const { return id.Find() == object; }

 private:
  ObjectId id;
};

template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace peel
