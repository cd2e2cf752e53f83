#pragma once

#include <string_view>

#include "engine/base/ambient.h"

namespace peel {

/// The system's web browser.
class Browser : public Ambient<Browser> {
 public:
  virtual ~Browser() = default;

  virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace peel
