#include "platform/local/curl_http_client.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/dispatcher.h"

namespace peel {
namespace {

constexpr size_t MaxBodyBytes = 32 << 20;
constexpr long MaxRedirects = 8;
/// A request is always answered, even when its server falls silent.
constexpr long SilenceSeconds = 60;
constexpr int PollMilliseconds = 1000;
constexpr int FirstErrorStatus = 400;
constexpr const char* WebProtocols = "http,https";

size_t AppendBody(char* bytes, size_t, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > MaxBodyBytes) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

/// One request. All but Cancel belongs to the thread that runs it.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // A line break would let a value add headers of its own.
      if (line.find_first_of("\r\n") == line.npos)
        headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, WebProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, SilenceSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    if (request.body) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body->size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    curl_multi_add_handle(multi, easy);
  }

  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  HttpResponse Run() {
    int active = 1;
    while (!isCancelled && curl_multi_perform(multi, &active) == CURLM_OK && active > 0) {
      curl_multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi, &queued);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    ReadStatusAndHeaders();
    if (code != CURLE_OK) {
      response.error = curl_easy_strerror(code);
    } else if (response.status >= FirstErrorStatus) {
      response.error = fmt::format("HTTP {}", response.status);
    }
    return std::move(response);
  }

  void Cancel() {
    isCancelled = true;
    curl_multi_wakeup(multi);
  }

 private:
  void ReadStatusAndHeaders() {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    constexpr int LastRequest = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(easy, CURLH_HEADER, LastRequest, header))) {
      std::string name = header->name;
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      response.headers[name] = header->value;
    }
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  HttpResponse response;
  std::atomic<bool> isCancelled = false;
};

}  // namespace

struct CurlHttpClient::Running {
  Running(const HttpRequest& request, Callback<HttpResponse> onDone)
      : transfer(request), onDone(std::move(onDone)) {}

  ~Running() {
    transfer.Cancel();
    if (thread.joinable()) thread.join();
  }

  Transfer transfer;
  Callback<HttpResponse> onDone;
  std::thread thread;
};

CurlHttpClient::CurlHttpClient(LocalContext& context) : StandIn(context, "http", Reach::Network) {}

CurlHttpClient::~CurlHttpClient() = default;

HttpClient::RequestId CurlHttpClient::Send(HttpRequest request, Callback<HttpResponse> onDone) {
  const RequestId id = ++lastId;
  Running& entry = *(running[id] = std::make_unique<Running>(request, std::move(onDone)));
  const Callback<HttpResponse> finish(
      this, [this, id](HttpResponse response) { Finish(id, std::move(response)); });

  if (!IsWebAddress(request.url)) {
    Answer(finish, HttpResponse{.error = "Not a web address"});
  } else if (IsFailing()) {
    Answer(finish, HttpResponse{.error = "No network"});
  } else {
    entry.thread =
        std::thread([&transfer = entry.transfer, &dispatcher = Dispatcher::Get(), finish] {
          dispatcher.Post([finish, response = transfer.Run()] { finish(response); });
        });
  }
  return id;
}

void CurlHttpClient::Cancel(RequestId id) { running.erase(id); }

void CurlHttpClient::Finish(RequestId id, HttpResponse response) {
  const auto deliver = [this, id, response = std::move(response)] {
    if (const auto ended = running.extract(id)) ended.mapped()->onDone(response);
  };
  if (IsSlow()) {
    Later(deliver);
  } else {
    deliver();
  }
}

}  // namespace peel
