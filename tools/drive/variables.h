#pragma once

#include <string>

#include "engine/base/json_reader.h"

namespace peel {

/// Before launch, sees to it that a remote variable will have this value: live-ops delivers it if
/// it carries that variable, and otherwise it goes into the save as a value kept from the last run.
void PresetVariable(const JsonReader& config, const std::string& id, const std::string& value);

}  // namespace peel
