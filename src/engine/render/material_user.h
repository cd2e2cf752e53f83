#pragma once

#include "engine/render/surface.h"

namespace peel {

/// The material side of something that draws: a material that it may share with others, and values
/// of its own that hold over it.
class MaterialUser {
 public:
  /// The material in use; null is the default one.
  const MaterialPtr& SharedMaterial() const { return material; }
  void SetMaterial(MaterialPtr newMaterial) {
    if (newMaterial == material) return;
    material = std::move(newMaterial);
    isOwn = false;
  }
  /// The material in use, first replaced by a copy unless this function has already made it.
  const MaterialPtr& OwnMaterial() {
    if (!isOwn) material = material ? material->Copy() : Material::Make();
    isOwn = true;
    return material;
  }

  /// Values that hold over those of whatever material is in use.
  PropertyBlock& Overrides() { return overrides; }

 protected:
  MaterialUser() = default;
  MaterialUser(const MaterialUser& original)
      : material(original.isOwn ? original.material->Copy() : original.material),
        overrides(original.overrides),
        isOwn(original.isOwn) {}
  ~MaterialUser() = default;

  Surface SurfaceWith(const Sprite* sprite) const {
    return {sprite, material.get(), overrides.IsEmpty() ? nullptr : &overrides};
  }

 private:
  MaterialPtr material;
  PropertyBlock overrides;
  bool isOwn = false;
};

}  // namespace peel
