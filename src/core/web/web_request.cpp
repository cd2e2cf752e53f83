/*
 * Sends web requests as routines and hands each outcome to a callback as a Result. Both Send
 * functions go through Begin, which completes the request and files its routine under the address
 * as the caller gave it. RunRequest waits for a response or the deadline, then calls back.
 * Aborting stops the routine, which destroys its Transfer and so cancels the HTTP request.
 */
#include "core/web/web_request.h"

#include <fmt/format.h>

#include "core/web/web_encoding.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace peel {
namespace {

/// Ends the transfer with the routine that waits for it, however that ends.
class Transfer : public Object {
 public:
  explicit Transfer(HttpRequest request)
      : id(HttpClient::Get().Send(std::move(request), {this, [this](HttpResponse done) {
                                                         response = std::move(done);
                                                       }})) {}
  // The callback given to the client holds `this`, so the object must stay where it was built.
  Transfer(const Transfer&) = delete;
  ~Transfer() override {
    // At shutdown the client may already be gone.
    if (HttpClient::Exists()) HttpClient::Get().Cancel(id);
  }

  // Declared before `id`, whose initializer sends the request. The optional therefore already
  // exists if the callback should run during that call.
  std::optional<HttpResponse> response;

 private:
  HttpClient::RequestId id;
};

Routine RunRequest(HttpRequest request, Callback<WebRequest::Result> onDone) {
  Transfer transfer(std::move(request));
  const double deadline = Clock::Get().Time() + WebRequest::Timeout;
  co_await WaitUntil([&] { return transfer.response || Clock::Get().Time() > deadline; });
  // A response that is present wins even when the deadline has passed too.
  onDone(WebRequest::Result(std::move(transfer.response).value_or(HttpResponse{"timeout"})));
}

}  // namespace

std::string WebRequest::Result::Header(const std::string& name) const {
  const auto found = response.headers.find(name);
  return found == response.headers.end() ? "" : found->second;
}

const std::string& WebRequest::Result::Text() const {
  // The unpacked text is kept, so repeated calls neither unpack nor warn again.
  if (finalText) return *finalText;
  try {
    finalText = Gunzip(response.body);
  } catch (const GzipError& error) {
    LogWarning("{}", error.what());
    // A body that is not gzip, such as plain JSON, is used as it came.
    finalText = response.body;
  }
  return *finalText;
}

std::optional<JsonReader> WebRequest::Result::Dictionary() const {
  try {
    const JsonReader json = JsonReader::Parse(Text(), "response");
    return json.IsObject() ? std::optional(json) : std::nullopt;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

void WebRequest::Send(const std::string& url, Callback<Result> onDone) {
  Instance()->Begin(url, {}, std::move(onDone));
}

void WebRequest::Send(const std::string& url, const Form& form, Callback<Result> onDone) {
  std::string body;
  for (const auto& [name, value] : form) {
    // The fields {"a", "1 2"} and {"b", "&"} give "a=1%202&b=%26". Escaping keeps a "&" or "="
    // inside a value from splitting it.
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeFormText(name),
                        EscapeFormText(value));
  }
  Instance()->Begin(url, {.body = std::move(body)}, std::move(onDone));
}

void WebRequest::Begin(const std::string& url, HttpRequest request, Callback<Result> onDone) {
  request.url = url.starts_with("http") ? url : host + url;
  request.headers = customHeaders;
  // Finished routines stay in the map until the next request clears them out here.
  std::erase_if(requests, [](const auto& entry) { return !entry.second.IsRunning(); });
  requests[url] = StartRoutine(RunRequest(std::move(request), std::move(onDone)));
}

void WebRequest::Abort(const std::string& url) {
  const auto entry = Instance()->requests.extract(url);
  if (!entry || !entry.mapped().IsRunning()) return;
  entry.mapped().Stop();
  LogInfo("WebRequest.Abort: {}", url);
}

void WebRequest::AbortAllRequests() {
  // The map is emptied first, so stopping a routine cannot disturb the loop over it.
  for (const auto& [url, routine] : std::exchange(Instance()->requests, {})) routine.Stop();
}

}  // namespace peel
