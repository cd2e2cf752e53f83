/*
 * Keeps pairs of original and copy ids sorted by slot for binary search. Scopes nest through
 * `outer`, so they must end in the reverse order of their construction.
 */
#include "engine/base/copy_scope.h"

#include <algorithm>

namespace peel {
namespace {

constexpr auto IsBeforeSlot = [](const auto& pair, uint32_t slot) {
  return pair.original.slot < slot;
};

}  // namespace

CopyScope::CopyScope() : outer(active) { active = this; }

CopyScope::~CopyScope() {
  active = outer;
  for (const Pair& pair : pairs) {
    if (!pair.copy.IsAlive()) detail::ReleaseObjectId(pair.copy);
  }
}

void CopyScope::Add(const Object& original) {
  const auto place = std::lower_bound(pairs.begin(), pairs.end(), original.Id().slot, IsBeforeSlot);
  pairs.insert(place, {original.Id(), detail::ReserveObjectId()});
}

ObjectId CopyScope::CopyOf(ObjectId id) const {
  const auto pair = std::lower_bound(pairs.begin(), pairs.end(), id.slot, IsBeforeSlot);
  // The search goes by slot alone, so the whole id must match before it is translated.
  return pair != pairs.end() && pair->original == id ? pair->copy : id;
}

}  // namespace peel
