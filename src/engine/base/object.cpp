/*
 * Gives objects their ids from a table of reusable slots. Construction takes a slot from the free
 * list, growing the table when the list is empty; release raises the slot's generation, so old ids
 * stop matching, and puts the slot back.
 */
#include "engine/base/object.h"

#include <vector>

#include "engine/base/copy_scope.h"

namespace peel {
namespace {

constinit detail::ObjectSlot emptySlot;

struct ObjectTable {
  std::vector<detail::ObjectSlot> slots{emptySlot};
  std::vector<uint32_t> freeSlots;
};

// Never destroyed: statics that hold handles may outlive any static table.
ObjectTable& Table() {
  static auto* table = new ObjectTable;
  return *table;
}

}  // namespace

namespace detail {

constinit ObjectSlot* objectSlots = &emptySlot;

ObjectId ReserveObjectId() {
  ObjectTable& table = Table();
  if (table.freeSlots.empty()) {
    table.freeSlots.push_back(static_cast<uint32_t>(table.slots.size()));
    table.slots.emplace_back();
    // Growth may move the vector's storage, so the pointer that lookups use must follow.
    objectSlots = table.slots.data();
  }
  const uint32_t slot = table.freeSlots.back();
  table.freeSlots.pop_back();
  return {slot, table.slots[slot].generation};
}

void ReleaseObjectId(ObjectId id) {
  // After Retire the destructor comes here again, and the changed generation keeps the slot from
  // being freed twice.
  if (objectSlots[id.slot].generation != id.generation) return;
  objectSlots[id.slot] = {nullptr, id.generation + 1};
  Table().freeSlots.push_back(id.slot);
}

}  // namespace detail

Object::Object() : id(detail::ReserveObjectId()) { detail::objectSlots[id.slot].object = this; }

Object::Object(const Object& original) : id(CopyScope::Translate(original.id)) {
  // Keeping the same id would take over the original's slot.
  if (id == original.id) id = detail::ReserveObjectId();
  detail::objectSlots[id.slot].object = this;
}

Object::~Object() { Retire(); }

void Object::Retire() { detail::ReleaseObjectId(id); }

}  // namespace peel
