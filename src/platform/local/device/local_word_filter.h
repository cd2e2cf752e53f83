#pragma once

#include "platform/word_filter.h"

namespace peel {

/// A short English word list that sees through capitals and digits written for letters.
class LocalWordFilter : public WordFilter {
 public:
  std::vector<std::string> FindProfanities(std::string_view text) const override;
};

}  // namespace peel
