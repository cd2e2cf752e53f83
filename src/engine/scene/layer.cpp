/*
 * Keeps the program's table of layer names, in which a name's position is its layer's index; Named
 * finds or appends a name and Name reads it back.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace peel {
namespace {

std::deque<std::string>& Names() {
  // The order must match Layer::Default (0) and Layer::UI (1). A deque leaves existing strings in
  // place as it grows, so views from Name stay valid.
  static std::deque<std::string> names{"Default", "UI"};
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  auto& names = Names();
  const auto index = std::find(names.begin(), names.end(), name) - names.begin();
  if (index == MaxCount) throw std::length_error("No room for the layer " + std::string(name));
  if (index == std::ssize(names)) names.emplace_back(name);
  return Layer(static_cast<uint8_t>(index));
}

std::string_view Layer::Name() const { return Names()[index]; }

}  // namespace peel
