#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/json_reader.h"
#include "platform/http_client.h"

namespace peel {

/// Web requests with a time limit, which can be aborted by their address.
class WebRequest : public Quov::Singleton<WebRequest> {
 public:
  /// In game seconds.
  static constexpr double Timeout = 10;

  /// The fields of a POST, in order.
  using Form = std::vector<std::pair<std::string, std::string>>;

  /// How a request ended.
  class Result {
   public:
    explicit Result(HttpResponse response) : response(std::move(response)) {}

    bool IsSuccess() const { return response.error.empty(); }
    /// "timeout", the transport's error, or empty.
    const std::string& Error() const { return response.error; }
    const std::string& Bytes() const { return response.body; }
    /// The value of a header, whose name is given in lower case; empty when there is none.
    std::string Header(const std::string& name) const;

    /// The body, unpacked if it is gzip.
    const std::string& Text() const;
    /// The body, when it is a JSON object.
    std::optional<JsonReader> Dictionary() const;

   private:
    HttpResponse response;
    mutable std::optional<std::string> finalText;
  };

  /// Put before addresses that do not begin with "http".
  std::string host;
  std::map<std::string, std::string> customHeaders;

  static void Send(const std::string& url, Callback<Result> onDone);
  static void Send(const std::string& url, const Form& form, Callback<Result> onDone);

  /// Ends the latest request to that address, as it was given, without calling back.
  static void Abort(const std::string& url);
  static void AbortAllRequests();

 private:
  void Begin(const std::string& url, HttpRequest request, Callback<Result> onDone);

  std::map<std::string, RoutineHandle> requests;
};

}  // namespace peel
