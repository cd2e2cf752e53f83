#pragma once

#include <vector>

#include "engine/base/ambient.h"
#include "engine/physics/polygon_collider.h"
#include "engine/scene/layer.h"

namespace peel {

/// Knows the enabled colliders: finds them at a point and tells them of their contacts.
class Physics : public Ambient<Physics> {
 public:
  /// Replaces `hits` with the colliders at a world point, in the order they were enabled.
  void OverlapPoint(Vec2 worldPoint, std::vector<Ref<PolygonCollider>>& hits,
                    LayerMask layers = LayerMask::All()) const;

  /// Raises the contacts that have begun or ended. The engine does so every frame; call it too
  /// before judging by a contact when something has only just moved.
  void SyncContacts();

 private:
  friend class PolygonCollider;

  struct Contact {
    Ref<PolygonCollider> a;
    Ref<PolygonCollider> b;

    bool Involves(const PolygonCollider& collider) const {
      return a == &collider || b == &collider;
    }
  };

  void Add(PolygonCollider& collider) { colliders.push_back(&collider); }
  void Remove(PolygonCollider& collider);
  void SyncContactsOf(PolygonCollider& collider);
  void EndLostContactsOf(const PolygonCollider& collider);
  bool AreInContact(const PolygonCollider& a, const PolygonCollider& b) const;

  /// Each takes itself off when it is disabled, which comes before its destruction.
  std::vector<PolygonCollider*> colliders;
  std::vector<Contact> contacts;
  /// Counts removals, so that a walk notices when a listener has changed the list under it.
  std::uint64_t removals = 0;
};

}  // namespace peel
