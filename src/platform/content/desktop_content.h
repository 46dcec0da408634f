#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/background_worker.h"
#include "platform/content/content.h"
#include "platform/http/http_client.h"

namespace platform {

/// Downloadable content over HTTP, one download at a time off the main thread.
///
/// The catalogue is a JSON object at `catalogUrl` that lists each key's files, such as
/// {"SingleOffer_Gift": ["SingleOffer_Gift.png"]}; the files lie beside it, and an asset is named by its file
/// name without the extension. A file name is letters, digits, '_', '-' and '.', and never starts with a dot.
/// Asset bundles are kept in the data folder by address and version.
class DesktopContent final : public Content {
 public:
  explicit DesktopContent(std::string catalogUrl) : shared(std::make_shared<Shared>(std::move(catalogUrl))) {}
  ~DesktopContent() override { shared->closing = true; }

  std::shared_ptr<ContentLoad> LoadAssets(const std::vector<std::string>& keys) override;
  void Release(ContentLoad& load) override;
  void SetExceptionHandler(ExceptionHandler handler) override { shared->handler = std::move(handler); }
  std::shared_ptr<BundleRequest> GetAssetBundle(const std::string& url, std::uint32_t version) override;

 private:
  /// What the worker's jobs and their answers reach, so that neither outlives it by reaching this.
  struct Shared {
    explicit Shared(std::string catalogUrl) : catalogUrl(std::move(catalogUrl)) {}

    const std::string catalogUrl;
    std::atomic<bool> closing = false;
    /// Main thread only.
    ExceptionHandler handler;
    /// The worker's alone.
    HttpClient client;
  };

  std::shared_ptr<Shared> shared;
  BackgroundWorker worker;
};

}  // namespace platform
