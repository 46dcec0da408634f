#pragma once

#include <atomic>
#include <deque>
#include <memory>

#include "platform/background_worker.h"
#include "platform/http/http.h"
#include "platform/http/http_client.h"

namespace platform {

/// Downloads one address at a time, off the main thread. Those not done at exit are given up.
class DesktopHttp final : public Http {
 public:
  ~DesktopHttp() override { closing = true; }

  void Get(const std::string& url, engine::Callback<const Download&> done) override;
  Download GetNow(const std::string& url) override;

 private:
  using Waiting = std::deque<engine::Callback<const Download&>>;

  /// Callbacks stay on the main thread; the worker only ever holds a weak reference to them.
  std::shared_ptr<Waiting> waiting = std::make_shared<Waiting>();
  std::atomic<bool> closing = false;
  HttpClient client;
  BackgroundWorker worker;
};

}  // namespace platform
