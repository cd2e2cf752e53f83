/*
 * Names the handle's static type in the message it throws.
 */
#include "engine/base/ref.h"

#include "engine/base/type_name.h"

namespace peel {

void ThrowEmptyRef(const std::type_info& type) {
  throw EmptyRefError("Used an empty handle to a " + TypeName(type));
}

}  // namespace peel
