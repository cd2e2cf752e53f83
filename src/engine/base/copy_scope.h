#pragma once

#include <vector>

#include "engine/base/object.h"

namespace peel {

/// Lives while a group of objects is being copied. A `Ref` copied meanwhile that pointed into the
/// group points to the matching copy, so a component's default copy constructor is all it needs.
class CopyScope {
 public:
  CopyScope();
  ~CopyScope();
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;

  /// Sets an id aside for the copy of `original`. Add the whole group before copying any of it.
  void Add(const Object& original);

  /// For handles to running things (routines, tweens), which a copy must start out without.
  static bool IsActive() { return active != nullptr; }

  /// The id of the copy of `id`, or `id` itself when it is not being copied.
  static ObjectId Translate(ObjectId id) { return active ? active->CopyOf(id) : id; }

 private:
  struct Pair {
    ObjectId original;
    ObjectId copy;
  };

  ObjectId CopyOf(ObjectId id) const;

  static inline CopyScope* active = nullptr;
  CopyScope* outer;
  std::vector<Pair> pairs;  // Sorted by the original's slot.
};

}  // namespace peel
