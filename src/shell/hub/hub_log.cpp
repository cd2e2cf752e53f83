/*
 * Forwards the hub's messages to the engine log under a common tag, or drops them while
 * `verboseLog` is off.
 */
#include "shell/hub/hub_log.h"

#include "engine/base/log.h"

namespace peel {

void HubLog::VerboseLog(std::string_view text) {
  if (verboseLog) LogInfo("[TIB] {}", text);
}

void HubLog::VerboseLogError(std::string_view text) {
  if (verboseLog) LogError("[TIB] {}", text);
}

}  // namespace peel
