#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace peel {

/// A web server on this machine's loopback address, for as long as it lives.
class LoopbackServer {
 public:
  /// Turns a path and the whole request into the whole response; an empty one is never sent. It
  /// runs on the server's thread.
  using Handler = std::function<std::string(const std::string& path, const std::string& request)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  std::string Url(std::string_view path) const;
  int RequestCount() const { return requestCount; }

  /// `status` is like "200 OK", and may be followed by header lines.
  static std::string Response(std::string_view status, std::string_view body);

 private:
  void Serve();

  Handler handler;
  int listener = -1;
  int port = 0;
  std::atomic<int> requestCount = 0;
  std::thread thread;
};

}  // namespace peel
