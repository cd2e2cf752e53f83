#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace peel {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map with text keys that can be searched without building a string.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace peel
