#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ambient.h"

namespace peel {

/// Keeps profanity out of the names that other players see.
class WordFilter : public Ambient<WordFilter> {
 public:
  virtual ~WordFilter() = default;

  /// The profane words found in a text.
  virtual std::vector<std::string> FindProfanities(std::string_view text) const = 0;
};

}  // namespace peel
