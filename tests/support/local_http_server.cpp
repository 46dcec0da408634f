/*
 * Answers HTTP requests on a background thread, one connection at a time, from a table that the
 * test's thread may change meanwhile. The mutex guards the table and the request counts, which
 * both threads use. The listening socket is ready before the thread starts and is closed only
 * after it has ended.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Bounds how long the idle thread takes to notice that it should stop.
constexpr int kPollMilliseconds = 50;
constexpr std::size_t kMaxRequestBytes = 64 * 1024;

void SendAll(int connection, const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    // MSG_NOSIGNAL turns a client's early hang-up into an error return, where SIGPIPE would end
    // the test process.
    const ssize_t wrote = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += static_cast<std::size_t>(wrote);
  }
}

std::string Response(int status, const std::string& reason, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, so the system picks a free one, and getsockname then reads it back
  // for the base address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (listener < 0 || bind(listener, generic, size) || listen(listener, 16) ||
      getsockname(listener, generic, &size)) {
    throw std::runtime_error("The test's HTTP server cannot listen.");
  }
  base = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  thread = std::thread([this] { Listen(); });
}

LocalHttpServer::~LocalHttpServer() {
  stopping = true;
  thread.join();
  close(listener);
}

void LocalHttpServer::Serve(const std::string& path, std::string body, int failures) {
  const std::scoped_lock lock(mutex);
  // Serving a path again replaces its body and remaining failures but keeps its request count.
  files[path] = {std::move(body), failures};
}

int LocalHttpServer::Requests(const std::string& path) const {
  const std::scoped_lock lock(mutex);
  const auto found = requests.find(path);
  return found == requests.end() ? 0 : found->second;
}

void LocalHttpServer::Listen() {
  while (!stopping) {
    pollfd waiting{.fd = listener, .events = POLLIN};
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) continue;
    Answer(connection);
    close(connection);
  }
}

void LocalHttpServer::Answer(int connection) {
  std::string request;
  char buffer[4096];
  // The blank line ending the headers may arrive split over several reads, so the whole text is
  // searched each time.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  // In "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives "/a".
  const std::size_t pathStart = request.find(' ') + 1;
  const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
  std::string answer;
  {
    const std::scoped_lock lock(mutex);
    ++requests[path];
    const auto file = files.find(path);
    if (file == files.end()) {
      answer = Response(404, "Not Found", "");
    } else if (file->second.failures > 0) {
      // With two failures set, the answers are 503, 503, then 200, and the count reaches 3.
      --file->second.failures;
      answer = Response(503, "Service Unavailable", "");
    } else {
      answer = Response(200, "OK", file->second.body);
    }
  }
  SendAll(connection, answer);
}
