#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

/// Whether an address is of the only two kinds that the game opens or follows.
inline bool IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

struct HttpRequest {
  std::string url;
  std::map<std::string, std::string> headers;
  /// With a body the request is a POST, without one a GET.
  std::optional<std::string> body;
};

struct HttpResponse {
  /// Why the transfer failed or the server refused it; empty when it went well.
  std::string error;
  int status = 0;
  /// The names are in lower case.
  std::map<std::string, std::string> headers;
  std::string body;
};

/// Plain web requests, to http and https addresses only.
class HttpClient : public Ambient<HttpClient> {
 public:
  using RequestId = uint64_t;

  virtual ~HttpClient() = default;

  /// Starts a request, which is answered on the main thread on a later frame.
  virtual RequestId Send(HttpRequest request, Callback<HttpResponse> onDone) = 0;

  /// Ends a request without its answer. Does nothing when it has already ended.
  virtual void Cancel(RequestId id) = 0;
};

}  // namespace peel
