/*
 * Serves HTTP on a background thread, one connection at a time. The constructor listens before it
 * starts the thread, so clients can connect once it returns. Serve reads one request per
 * connection and passes it to the handler, until the destructor shuts the listener down.
 */
#include "support/loopback_server.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace peel {
namespace {

// With the blank line at offset 100 and a Content-Length of 20, a request is whole at 124 bytes.
bool IsWhole(const std::string& request) {
  constexpr std::string_view LengthHeader = "Content-Length: ";
  const size_t headEnd = request.find("\r\n\r\n");
  if (headEnd == request.npos) return false;
  const size_t header = request.find(LengthHeader);
  if (header == request.npos) return true;
  return request.size() >= headEnd + 4 + std::stoul(request.substr(header + LengthHeader.size()));
}

std::string ReadRequest(int client) {
  std::string request;
  char chunk[4096];
  while (!IsWhole(request)) {
    const ssize_t count = read(client, chunk, sizeof chunk);
    if (count <= 0) return "";
    request.append(chunk, static_cast<size_t>(count));
  }
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : handler(std::move(handler)), listener(socket(AF_INET, SOCK_STREAM, 0)) {
  setenv("no_proxy", "127.0.0.1", 1);
  // The port stays 0, so the system picks a free one, which getsockname reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on the loopback address");
  }
  port = ntohs(address.sin_port);
  thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  // Wakes the thread from accept, which then fails and ends the loop. The descriptor is closed
  // only after the join, as the thread still uses it.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string LoopbackServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::string LoopbackServer::Response(std::string_view status, std::string_view body) {
  return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                     body.size(), body);
}

void LoopbackServer::Serve() {
  std::vector<int> keptWaiting;
  for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
    const std::string request = ReadRequest(client);
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const std::string response = request.empty() ? "" : handler(path, request);
    // Counted before the response goes out, so a client that has its answer is already included.
    ++requestCount;
    if (response.empty()) {
      // Left open and unanswered until the server stops, so the client keeps waiting.
      keptWaiting.push_back(client);
    } else {
      // MSG_NOSIGNAL keeps a client that has hung up from ending the process with SIGPIPE.
      send(client, response.data(), response.size(), MSG_NOSIGNAL);
      close(client);
    }
  }
  for (const int client : keptWaiting) close(client);
}

}  // namespace peel
