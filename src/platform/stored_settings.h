#pragma once

#include <string>
#include <string_view>

#include "engine/base/ambient.h"

namespace peel {

/// A few plain texts that the device keeps for the app, outside the save file.
class StoredSettings : public Ambient<StoredSettings> {
 public:
  virtual ~StoredSettings() = default;

  /// Empty when the key was never set.
  virtual std::string GetString(std::string_view key) const = 0;

  /// Stores the text at once.
  virtual void SetString(std::string_view key, std::string_view value) = 0;
};

}  // namespace peel
