#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HttpRequest {
  std::string url;
  /// With a body the request is a POST of JSON, which is never redirected; without, a GET.
  std::optional<std::string> body;
  std::string bearerToken;
  /// Further header lines of a POST, such as "Call-Id: 7f3a"; a line that would break in two is left out.
  std::vector<std::string> headers;
  int timeoutSeconds = 0;
  std::size_t maxAnswerBytes = 0;
  /// Another thread may set this to give the request up.
  const std::atomic<bool>* cancelled = nullptr;
  /// When given, it follows the share of the answer received, 0 to 1, while the server states its size.
  std::atomic<float>* received = nullptr;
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
