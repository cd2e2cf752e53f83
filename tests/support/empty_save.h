#pragma once

#include <string_view>

#include "core/player/user_data.h"

namespace peel {

/// An empty save store for as long as it lives, which leaves no saved state behind.
class EmptySave {
 public:
  static constexpr std::string_view EntryKey = "0123456789abcdef";
  static constexpr std::string_view FileKey = "0123456789abcdefFEDCBA9876543210";

  EmptySave() {
    ResetSavedState();
    SecurePrefs::Init(EntryKey, FileKey);
  }
  EmptySave(const EmptySave&) = delete;
  EmptySave& operator=(const EmptySave&) = delete;
  ~EmptySave() { ResetSavedState(); }
};

}  // namespace peel
