#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
  std::string url;
  /// With a body the request is a POST of JSON, which is never redirected; without, a GET.
  std::optional<std::string> body;
  std::string bearerToken;
  int timeoutSeconds = 0;
  std::size_t maxAnswerBytes = 0;
  /// Another thread may set this to give the request up.
  const std::atomic<bool>* cancelled = nullptr;
};

struct HttpResponse {
  /// Why no answer came; empty when one did, whatever its status.
  std::string error;
  int status = 0;
  std::string body;
};

/// Makes blocking http and https requests over a connection that it keeps alive. For one thread at a time.
class HttpClient {
 public:
  HttpClient();

  HttpResponse Perform(const HttpRequest& request);

 private:
  std::unique_ptr<void, void (*)(void*)> handle;
};

}  // namespace platform
