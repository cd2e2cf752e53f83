/*
 * Sends web requests through libcurl, which is looked up at run time, and answers through a
 * callback. Send stores an entry with the transfer and its callback, then starts a thread that
 * runs the transfer and posts the response through the dispatcher to Finish. Finish takes the
 * entry out of the map before calling back, so a request whose entry was erased gets no answer.
 * Destroying an entry cancels its transfer and joins its thread, which keeps the thread's
 * reference to the transfer valid.
 */
#include "platform/local/curl_http_client.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/base/dispatcher.h"

namespace peel {
namespace {

// 33,554,432 bytes. A body of exactly this size still passes.
constexpr size_t MaxBodyBytes = 32 << 20;
constexpr long MaxRedirects = 8;
/// A request is always answered, even when its server falls silent.
constexpr long SilenceSeconds = 60;
constexpr int PollMilliseconds = 1000;
constexpr int FirstErrorStatus = 400;
constexpr const char* WebProtocols = "http,https";

// libcurl calls this on the transfer's thread for each piece of the body. The unnamed parameter is
// the item size, which is always 1, so count is in bytes. The error value ends the transfer, and
// Run reports it.
size_t AppendBody(char* bytes, size_t, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > MaxBodyBytes) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

/// libcurl, loaded by the first request rather than with the game: it brings some two dozen
/// libraries of its own, which would all be linked before the first frame. Never unloaded.
struct Curl {
  static const Curl* Load() {
    // Initialised once even when several threads arrive together. A failed load is kept as null,
    // so later requests do not try again.
    static const Curl* const curl = [] {
      void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
      auto* loaded = library ? new Curl(library) : nullptr;
      if (loaded && !loaded->IsWhole()) loaded = nullptr;
      return loaded;
    }();
    return curl;
  }

  template <class Function>
  static Function* Find(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
  }

  explicit Curl(void* library)
      : easy_init(Find<decltype(curl_easy_init)>(library, "curl_easy_init")),
        easy_setopt(Find<decltype(curl_easy_setopt)>(library, "curl_easy_setopt")),
        easy_getinfo(Find<decltype(curl_easy_getinfo)>(library, "curl_easy_getinfo")),
        easy_nextheader(Find<decltype(curl_easy_nextheader)>(library, "curl_easy_nextheader")),
        easy_strerror(Find<decltype(curl_easy_strerror)>(library, "curl_easy_strerror")),
        easy_cleanup(Find<decltype(curl_easy_cleanup)>(library, "curl_easy_cleanup")),
        multi_init(Find<decltype(curl_multi_init)>(library, "curl_multi_init")),
        multi_add_handle(Find<decltype(curl_multi_add_handle)>(library, "curl_multi_add_handle")),
        multi_remove_handle(
            Find<decltype(curl_multi_remove_handle)>(library, "curl_multi_remove_handle")),
        multi_perform(Find<decltype(curl_multi_perform)>(library, "curl_multi_perform")),
        multi_poll(Find<decltype(curl_multi_poll)>(library, "curl_multi_poll")),
        multi_wakeup(Find<decltype(curl_multi_wakeup)>(library, "curl_multi_wakeup")),
        multi_info_read(Find<decltype(curl_multi_info_read)>(library, "curl_multi_info_read")),
        multi_cleanup(Find<decltype(curl_multi_cleanup)>(library, "curl_multi_cleanup")),
        slist_append(Find<decltype(curl_slist_append)>(library, "curl_slist_append")),
        slist_free_all(Find<decltype(curl_slist_free_all)>(library, "curl_slist_free_all")) {}

  // dlsym gives null for a function that the installed library lacks. One gap rules out the whole
  // library, so the calls below need no checks.
  bool IsWhole() const {
    return easy_init && easy_setopt && easy_getinfo && easy_nextheader && easy_strerror &&
           easy_cleanup && multi_init && multi_add_handle && multi_remove_handle && multi_perform &&
           multi_poll && multi_wakeup && multi_info_read && multi_cleanup && slist_append &&
           slist_free_all;
  }

  decltype(curl_easy_init)* easy_init;
  decltype(curl_easy_setopt)* easy_setopt;
  decltype(curl_easy_getinfo)* easy_getinfo;
  decltype(curl_easy_nextheader)* easy_nextheader;
  decltype(curl_easy_strerror)* easy_strerror;
  decltype(curl_easy_cleanup)* easy_cleanup;
  decltype(curl_multi_init)* multi_init;
  decltype(curl_multi_add_handle)* multi_add_handle;
  decltype(curl_multi_remove_handle)* multi_remove_handle;
  decltype(curl_multi_perform)* multi_perform;
  decltype(curl_multi_poll)* multi_poll;
  decltype(curl_multi_wakeup)* multi_wakeup;
  decltype(curl_multi_info_read)* multi_info_read;
  decltype(curl_multi_cleanup)* multi_cleanup;
  decltype(curl_slist_append)* slist_append;
  decltype(curl_slist_free_all)* slist_free_all;
};

/// One request. All but Cancel belongs to the thread that runs it, which also loads libcurl.
class Transfer {
 public:
  explicit Transfer(HttpRequest request) : request(std::move(request)) {}

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  HttpResponse Run() {
    curl = Curl::Load();
    if (!curl) return {.error = "Web requests need libcurl, which cannot be loaded"};
    Open();
    int active = 1;
    // The first multi_perform starts the transfer, and active falls to 0 when it has succeeded or
    // failed. multi_poll sleeps until there is traffic, a wakeup, or 1000 ms have passed.
    while (!isCancelled && curl->multi_perform(multi, &active) == CURLM_OK && active > 0) {
      curl->multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl->multi_info_read(multi, &queued);
    // There is no message when the loop ended early, which counts as aborted. The result is copied
    // because the message does not outlive the removal in Close.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    // Has to come before Close, which frees the handle that is read here.
    ReadStatusAndHeaders();
    if (code != CURLE_OK) {
      response.error = curl->easy_strerror(code);
    } else if (response.status >= FirstErrorStatus) {
      // To libcurl a 404 is a success, so it becomes the error "HTTP 404" here, with body and
      // headers kept.
      response.error = fmt::format("HTTP {}", response.status);
    }
    Close();
    return std::move(response);
  }

  // Until Open has published the handle, the flag alone stops the loop in Run. After that the
  // wakeup also cuts multi_poll short, and libcurl remembers one that comes just before the poll.
  void Cancel() {
    const std::scoped_lock lock(wakeUp);
    isCancelled = true;
    if (multi) curl->multi_wakeup(multi);
  }

 private:
  void Open() {
    easy = curl->easy_init();
    for (const auto& [name, value] : request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // A line break would let a value add headers of its own.
      if (line.find_first_of("\r\n") == line.npos)
        headers = curl->slist_append(headers, line.c_str());
    }
    curl->easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // libcurl keeps only a pointer to this list, so Close frees it after the handle.
    curl->easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, WebProtocols);
    curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
    curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, SilenceSeconds);
    // Ends a transfer that stays below 1 byte a second for 60 seconds. Total time has no limit, so
    // a slow but steady download can finish.
    curl->easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl->easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl->easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    if (request.body) {
      // The size comes first, or libcurl would measure the body with strlen and cut it at a zero
      // byte. Setting the data makes the request a POST.
      curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                        static_cast<curl_off_t>(request.body->size()));
      curl->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    CURLM* opened = curl->multi_init();
    curl->multi_add_handle(opened, easy);
    const std::scoped_lock lock(wakeUp);
    multi = opened;
  }

  void Close() {
    const std::scoped_lock lock(wakeUp);
    // The easy handle leaves the multi handle before either is freed. Clearing multi under the
    // lock makes a later Cancel skip its wakeup.
    curl->multi_remove_handle(multi, easy);
    curl->easy_cleanup(easy);
    curl->multi_cleanup(std::exchange(multi, nullptr));
    curl->slist_free_all(headers);
  }

  void ReadStatusAndHeaders() {
    long status = 0;
    curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    constexpr int LastRequest = -1;
    curl_header* header = nullptr;
    // Null starts and ends the walk. After redirects only the last response's headers are read,
    // and of a repeated name the last value wins.
    while ((header = curl->easy_nextheader(easy, CURLH_HEADER, LastRequest, header))) {
      std::string name = header->name;
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      response.headers[name] = header->value;
    }
  }

  const HttpRequest request;
  const Curl* curl = nullptr;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;  // Guarded by wakeUp, which Cancel takes from the game's thread.
  curl_slist* headers = nullptr;
  HttpResponse response;
  std::atomic<bool> isCancelled = false;
  std::mutex wakeUp;
};

}  // namespace

struct CurlHttpClient::Running {
  Running(HttpRequest request, Callback<HttpResponse> onDone)
      : transfer(std::move(request)), onDone(std::move(onDone)) {}

  ~Running() {
    // Without the cancel, the join would wait for the whole transfer.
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
  // The request is copied because its address is still checked below.
  Running& entry = *(running[id] = std::make_unique<Running>(request, std::move(onDone)));
  const Callback<HttpResponse> finish(
      this, [this, id](HttpResponse response) { Finish(id, std::move(response)); });

  if (!IsWebAddress(request.url)) {
    Answer(finish, HttpResponse{.error = "Not a web address"});
  } else if (IsFailing()) {
    Answer(finish, HttpResponse{.error = "No network"});
  } else {
    // The entry is on the heap, so the reference to its transfer holds while the map changes.
    entry.thread =
        std::thread([&transfer = entry.transfer, &dispatcher = Dispatcher::Get(), finish] {
          dispatcher.Post([finish, response = transfer.Run()] { finish(response); });
        });
  }
  return id;
}

// Waits for the thread to end. An unknown or finished id is ignored.
void CurlHttpClient::Cancel(RequestId id) { running.erase(id); }

void CurlHttpClient::Finish(RequestId id, HttpResponse response) {
  const auto deliver = [this, id, response = std::move(response)] {
    // A cancelled id gives an empty node. Otherwise the entry has left the map before onDone runs,
    // so onDone may send or cancel requests, and it is destroyed afterwards.
    if (const auto ended = running.extract(id)) ended.mapped()->onDone(response);
  };
  if (IsSlow()) {
    Later(deliver);
  } else {
    deliver();
  }
}

}  // namespace peel
