#pragma once

#include <string_view>

namespace peel {

/// The hub's diagnostic log, which is silent unless the configuration asks for it.
class HubLog {
 public:
  static void VerboseLog(std::string_view text);
  static void VerboseLogError(std::string_view text);

 protected:
  static inline bool verboseLog = false;
};

}  // namespace peel
