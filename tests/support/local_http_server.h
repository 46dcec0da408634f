#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

/// A small HTTP server on a free loopback port, on a thread of its own, that serves files from a table and
/// can fail a file a chosen number of times first. It answers one request a connection.
class LocalHttpServer {
 public:
  LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;
  ~LocalHttpServer();

  /// Serves `body` at `path` (such as "/bundles/a"), after answering `failures` requests of it with 503.
  void Serve(const std::string& path, std::string body, int failures = 0);
  /// The requests of `path` so far, failed ones included. A path not in the table is answered with 404.
  int Requests(const std::string& path) const;
  /// "http://127.0.0.1:PORT" followed by the path.
  std::string Url(const std::string& path = {}) const { return base + path; }

 private:
  struct File {
    std::string body;
    int failures = 0;
  };

  void Listen();
  void Answer(int connection);

  int listener = -1;
  std::string base;
  mutable std::mutex mutex;
  std::map<std::string, File> files;
  std::map<std::string, int> requests;
  std::atomic<bool> stopping = false;
  std::thread thread;
};
