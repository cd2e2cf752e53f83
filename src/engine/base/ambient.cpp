/*
 * Throws a logic_error naming the type whose Get found no current instance.
 */
#include "engine/base/ambient.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace peel {

void ThrowMissingAmbient(const std::type_info& type) {
  throw std::logic_error("No " + TypeName(type) + " has been set up");
}

}  // namespace peel
