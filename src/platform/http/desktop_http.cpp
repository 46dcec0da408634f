/*
 * Downloads on a worker thread and hands each result back on the main thread. Get stores its
 * callback in a queue that only the main thread may touch, and the worker's answer returns through
 * the main queue to take the front one. GetNow skips both and blocks its caller.
 */
#include "platform/http/desktop_http.h"

#include "engine/system/main_queue.h"

namespace platform {
namespace {

constexpr int kTimeoutSeconds = 15;
constexpr int kBlockingTimeoutSeconds = 3;
constexpr std::size_t kMaxDownloadBytes = 4 * 1024 * 1024;
constexpr int kFirstErrorStatus = 400;

Download Fetch(HttpClient& client, const std::string& url, int timeoutSeconds,
               const std::atomic<bool>& cancelled) {
  // Downloads still queued when the destructor sets the flag end here, without a request.
  if (cancelled) return {.error = "The game is closing."};
  if (!url.starts_with("http://") && !url.starts_with("https://"))
    return {.error = "Not an http or https address."};
  HttpResponse response = client.Perform({.url = url,
                                          .timeoutSeconds = timeoutSeconds,
                                          .maxAnswerBytes = kMaxDownloadBytes,
                                          .cancelled = &cancelled});
  if (response.status >= kFirstErrorStatus)
    return {.error = "HTTP status " + std::to_string(response.status)};
  return {.error = std::move(response.error), .body = std::move(response.body)};
}

}  // namespace

void DesktopHttp::Get(const std::string& url, engine::Callback<const Download&> done) {
  waiting->push_back(std::move(done));
  worker.Post([this, url, weak = std::weak_ptr(waiting)] {
    engine::MainQueue::Post([weak, download = Fetch(client, url, kTimeoutSeconds, closing)] {
      // Answers come in the order of the requests, so the front callback is this download's.
      const std::shared_ptr<Waiting> callbacks = weak.lock();
      if (!callbacks) return;
      // Taken out of the queue before it runs, since it may call Get and add another.
      const auto callback = std::move(callbacks->front());
      callbacks->pop_front();
      callback(download);
    });
  });
}

Download DesktopHttp::GetNow(const std::string& url) {
  // The member client belongs to the worker, and a client serves one thread at a time.
  HttpClient ownClient;
  return Fetch(ownClient, url, kBlockingTimeoutSeconds, closing);
}

}  // namespace platform
