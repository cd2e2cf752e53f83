#pragma once

#include <map>
#include <memory>

#include "platform/http_client.h"
#include "platform/local/stand_in.h"

namespace peel {

/// Real web requests through libcurl, each on a thread of its own.
class CurlHttpClient : public HttpClient, public StandIn {
 public:
  explicit CurlHttpClient(LocalContext& context);
  ~CurlHttpClient() override;

  RequestId Send(HttpRequest request, Callback<HttpResponse> onDone) override;
  void Cancel(RequestId id) override;

 private:
  struct Running;

  void Finish(RequestId id, HttpResponse response);

  std::map<RequestId, std::unique_ptr<Running>> running;
  RequestId lastId = 0;
};

}  // namespace peel
