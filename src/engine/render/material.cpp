/*
 * Looks up and creates the named entries behind a PropertyBlock. The readers go through Find and
 * use their fallback when it yields null, while the setters go through Slot, which adds an entry
 * on first use.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace peel {

void PropertyBlock::SetTexture(MaterialProperty name, const TexturePtr& texture) {
  SetTexture(name, texture ? Sprite::FromTexture(texture) : nullptr);
}

float PropertyBlock::GetFloat(MaterialProperty name, float fallback) const {
  return GetVector(name, Vec4(fallback)).x;
}

Color PropertyBlock::GetColor(MaterialProperty name, Color fallback) const {
  const Entry* entry = Find(name);
  return entry ? Color{entry->value.x, entry->value.y, entry->value.z, entry->value.w} : fallback;
}

Vec4 PropertyBlock::GetVector(MaterialProperty name, Vec4 fallback) const {
  const Entry* entry = Find(name);
  return entry ? entry->value : fallback;
}

const SpritePtr& PropertyBlock::GetTexture(MaterialProperty name) const {
  // The getter returns a reference, so a missing name needs an object that outlives the call.
  static const SpritePtr none;
  const Entry* entry = Find(name);
  return entry ? entry->picture : none;
}

const PropertyBlock::Entry* PropertyBlock::Find(MaterialProperty name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

// The reference holds until a new name is added, since growing the vector may move its entries.
PropertyBlock::Entry& PropertyBlock::Slot(MaterialProperty name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? entries.emplace_back(Entry{name}) : *found;
}

}  // namespace peel
