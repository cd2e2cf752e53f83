/*
 * Starts tweens that read and write one named material value as a four-lane vector, with a float
 * handled as lane 0 of it.
 */
#include "engine/tween/tween_material.h"

#include <stdexcept>

#include "engine/tween/tween_property.h"

namespace peel {
namespace {

TweenProperty ValueOf(Ref<Object> owner, const MaterialPtr& material, MaterialProperty name) {
  // Thrown to the caller before a tween exists; the functions below dereference the pointer only
  // later, when the tween calls them.
  if (!material) throw std::invalid_argument("The default material cannot be tweened.");
  return {owner, [material, name] { return material->GetVector(name); },
          [material, name](TweenedValue value) { material->SetVector(name, value.lanes); }};
}

}  // namespace

Tween TweenMaterialFloat(Ref<Object> owner, MaterialPtr material, MaterialProperty name,
                         float value, float seconds) {
  return StartTween(AxisOf(ValueOf(owner, material, name), 0), value, seconds);
}

Tween TweenMaterialColor(Ref<Object> owner, MaterialPtr material, MaterialProperty name,
                         Color color, float seconds) {
  return StartTween(ValueOf(owner, material, name), color, seconds);
}

}  // namespace peel
