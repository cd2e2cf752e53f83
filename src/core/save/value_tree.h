#pragma once

#include <string_view>

#include "engine/base/json_reader.h"

// Saved values that are free-form JSON. A value of a fixed shape is better kept as a Record.
namespace peel {

void SetJsonTree(std::string_view key, const Json& tree);
/// Nothing is present in the answer when the key is absent or empty. Throws a DataError when the
/// value is damaged.
JsonReader GetJsonTree(std::string_view key);

}  // namespace peel
