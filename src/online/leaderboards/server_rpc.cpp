/*
 * Sends a named function call to the game server and turns its callback into an awaitable result.
 * The application identifier goes into each request and also prefixes the long board ids.
 */
#include "online/leaderboards/server_rpc.h"

#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "platform/device_info.h"
#include "platform/game_server.h"

namespace peel {

Task<std::optional<std::string>> CallServer(ServerRpc rpc) {
  const std::string request =
      EventData{{"bundleId", DeviceInfo::Get().ApplicationIdentifier()}}.Merge(rpc.fields).ToJson();
  if (!rpc.announcement.empty()) {
    LogInfo("{}", rpc.announcement);
    LogInfo("{}", request);
  }
  // The callback's lambda borrows the rpc and the request; both live in this coroutine's frame and
  // so outlast the wait.
  RpcAnswer answer = co_await WaitForAnswer<RpcAnswer>(
      [&](auto done) { GameServer::Get().Rpc("KT_" + rpc.name, request, done); });
  if (!answer.success) {
    LogError("Rpc response fail: {}",
             rpc.failure.empty() ? rpc.name + " rpc is not successful" : rpc.failure);
    co_return std::nullopt;
  }
  if (rpc.logsPayload) LogInfo("{}", answer.payload);
  co_return std::move(answer.payload);
}

std::string LongServerId(std::string_view shortId) {
  // With the identifier "app.id", the short id "GLOBAL" becomes "app.id_GLOBAL".
  return fmt::format("{}_{}", DeviceInfo::Get().ApplicationIdentifier(), shortId);
}

}  // namespace peel
