#pragma once

#include <cstdint>

namespace peel {

class Object;

/// Names one object for ever: the slot is used again after the object dies, the generation is not.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  /// The object, or null once it has been destroyed.
  Object* Find() const;
  bool IsAlive() const { return Find() != nullptr; }

  bool operator==(const ObjectId&) const = default;
};

/// Base of everything that a `Ref` can point to, and that can own a listener, a routine, a tween
/// or a callback. Objects belong to the main thread.
class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id; }

 protected:
  Object();
  /// A copy is a new object with an identity of its own.
  Object(const Object& original);

  /// Makes every handle read as empty now, ahead of the memory being freed.
  void Retire();

 private:
  ObjectId id;
};

namespace detail {

struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

/// Every slot ever used. Slot 0 stays empty, so that looking up a default id needs no test.
extern constinit ObjectSlot* objectSlots;

/// An id that no object holds yet; an object's constructor or ReleaseObjectId must follow.
ObjectId ReserveObjectId();
void ReleaseObjectId(ObjectId id);

}  // namespace detail

inline Object* ObjectId::Find() const {
  const detail::ObjectSlot& entry = detail::objectSlots[slot];
  return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace peel
