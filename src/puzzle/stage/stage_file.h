#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace peel {

/// A stage file is damaged, or names something that cannot be spawned.
class StageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One item of a stage file. The file is such records to its very end, with no header: two
/// strings, ten floats, a 32-bit count, and that many pairs of strings. Numbers are little-endian;
/// a string is its length, seven bits to a byte, and then its UTF-8.
struct StageRecord {
  std::string templateName;
  std::string id;
  Vec3 position{0};
  Vec4 rotation{0, 0, 0, 1};  ///< A quaternion.
  Vec3 scale{1};
  std::map<std::string, std::string> itemData;  ///< Components' states by type name.

  /// Reads one record off the front of `bytes`. Throws a StageError when it is cut or malformed.
  static StageRecord Take(std::string_view& bytes);

  void AppendTo(std::string& bytes) const;
};

}  // namespace peel
