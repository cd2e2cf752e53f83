#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/task.h"
#include "platform/event_data.h"

namespace peel {

/// One call of a named function of the game server.
struct ServerRpc {
  /// The function's id without its "KT_".
  std::string name;
  /// What follows "bundleId" in the request.
  EventData fields;
  /// Logged with the request before it is sent, when not empty.
  std::string announcement;
  /// How the failure is logged; by default the name and " rpc is not successful".
  std::string failure;
  bool logsPayload = false;
};

/// The payload of the answer, or nothing, with an error logged, when the call did not succeed.
Task<std::optional<std::string>> CallServer(ServerRpc rpc);

/// A board's id as the server stores it: the application identifier, "_" and the short id.
std::string LongServerId(std::string_view shortId);

}  // namespace peel
