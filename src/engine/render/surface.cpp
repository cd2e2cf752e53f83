/*
 * Finds the block that answers for a property, ending at a shared empty one.
 */
#include "engine/render/surface.h"

namespace peel {

const PropertyBlock& Surface::BlockWith(MaterialProperty name) const {
  static const PropertyBlock none;
  if (overrides && overrides->Has(name)) return *overrides;
  return material ? *material : none;
}

}  // namespace peel
