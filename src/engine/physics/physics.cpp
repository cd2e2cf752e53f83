/*
 * Tracks which enabled colliders are in contact and raises signals as pairs meet and part.
 * SyncContacts picks out colliders whose placement is marked stale; for each it first ends the
 * contacts that no longer hold, then looks through the list for new ones. Listeners run in the
 * middle of this, so the lists are changed before a signal is raised, and `removals` tells a walk
 * that its index may have shifted.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/scene/node.h"

namespace peel {
namespace {

// A walk over the list meets the collider itself too, hence the address test. The costly outline
// test comes last.
bool ShouldBeInContact(const PolygonCollider& a, const PolygonCollider& b) {
  return (a.IsBody() || b.IsBody()) && &a != &b && a.IsActiveAndEnabled() &&
         b.IsActiveAndEnabled() && a.Touches(b);
}

void Tell(Ref<PolygonCollider> collider, Signal<Ref<PolygonCollider>> PolygonCollider::*signal,
          Ref<PolygonCollider> other) {
  if (collider) Guarded("a contact", [&] { ((*collider).*signal).Raise(other); });
}

}  // namespace

void Physics::OverlapPoint(Vec2 worldPoint, std::vector<Ref<PolygonCollider>>& hits,
                           LayerMask layers) const {
  hits.clear();
  for (PolygonCollider* collider : colliders) {
    if (layers.Contains(collider->GetNode().GetLayer()) && collider->Contains(worldPoint)) {
      hits.emplace_back(collider);
    }
  }
}

// Listeners may enable and disable colliders, so these walks go by index and start over after a
// removal. That is harmless: what has been handled is found to need nothing more.
void Physics::SyncContacts() {
  for (std::size_t i = 0; i < colliders.size();) {
    const std::uint64_t before = removals;
    PolygonCollider& collider = *colliders[i];
    // Placed() marks a moved collider stale itself, so it must run before the flag is read.
    // Clearing the flag before the work lets a change made by a listener mark it again.
    if (std::exchange(collider.Placed().areContactsStale, false)) SyncContactsOf(collider);
    i = removals == before ? i + 1 : 0;
  }
}

void Physics::SyncContactsOf(PolygonCollider& collider) {
  EndLostContactsOf(collider);
  for (std::size_t i = 0; i < colliders.size();) {
    const std::uint64_t before = removals;
    PolygonCollider& other = *colliders[i];
    if (ShouldBeInContact(collider, other) && !AreInContact(collider, other)) {
      // Recorded before anyone is told, so that a listener that syncs again does not begin the
      // same contact twice.
      contacts.push_back({collider, other});
      Tell(collider, &PolygonCollider::onContactBegan, other);
      // The first listener may already have ended the contact.
      if (AreInContact(collider, other)) Tell(other, &PolygonCollider::onContactBegan, collider);
    }
    i = removals == before ? i + 1 : 0;
  }
}

void Physics::EndLostContactsOf(const PolygonCollider& collider) {
  const auto isLost = [&collider](const Contact& contact) {
    // A listener may have destroyed a collider whose other contacts were still to be ended.
    if (!contact.a || !contact.b) return true;
    return contact.Involves(collider) && !ShouldBeInContact(*contact.a, *contact.b);
  };
  // Each search starts from the front, as a listener may have changed `contacts` and left
  // iterators invalid.
  for (auto lost = std::find_if(contacts.begin(), contacts.end(), isLost); lost != contacts.end();
       lost = std::find_if(contacts.begin(), contacts.end(), isLost)) {
    // A copy, since erasing destroys the entry that the signals still need.
    const Contact contact = *lost;
    contacts.erase(lost);
    Tell(contact.a, &PolygonCollider::onContactEnded, contact.b);
    Tell(contact.b, &PolygonCollider::onContactEnded, contact.a);
  }
}

void Physics::Remove(PolygonCollider& collider) {
  // Off the list first, so that listeners told below no longer find it by a point query.
  std::erase(colliders, &collider);
  ++removals;
  EndLostContactsOf(collider);
}

bool Physics::AreInContact(const PolygonCollider& a, const PolygonCollider& b) const {
  return std::any_of(contacts.begin(), contacts.end(), [&](const Contact& contact) {
    return contact.Involves(a) && contact.Involves(b);
  });
}

}  // namespace peel
