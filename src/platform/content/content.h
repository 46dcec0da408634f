#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/callback.h"

namespace platform {

/// Something that went wrong in the content system. What caused it is nested inside it
/// (`std::nested_exception`), so that a failure forms a chain from the load down to the download.
class ContentException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// None of the keys asked for names any content.
class InvalidKeyException final : public ContentException {
 public:
  using ContentException::ContentException;
};

/// A download of content did not arrive.
class RemoteProviderException final : public ContentException {
 public:
  RemoteProviderException(const std::string& address, std::string webRequestError)
      : ContentException("Unable to load '" + address + "': " + webRequestError),
        webRequestError(std::move(webRequestError)) {}

  /// What the web request said: the network's error, or the server's status.
  const std::string& WebRequestError() const { return webRequestError; }

 private:
  std::string webRequestError;
};

/// One asset of downloadable content.
struct ContentAsset {
  std::string name;
  std::string bytes;
};

enum class ContentStatus { None, Succeeded, Failed };

/// One load of content by key, polled once a frame. Only its progress moves off the main thread; its end
/// comes in a frame after the call that started it.
struct ContentLoad {
  bool IsDone() const { return status != ContentStatus::None; }

  /// The share of the load's files downloaded, 0 to 1.
  std::atomic<float> percentComplete = 0;
  ContentStatus status = ContentStatus::None;
  /// Why it failed, the outermost link of the chain; null on success.
  std::exception_ptr operationException;
  /// The assets of every key asked for, each once.
  std::vector<ContentAsset> result;
  /// Released loads hold no assets any more.
  bool released = false;
};

/// A bundle of assets downloaded from an address.
struct AssetBundle {
  /// The last part of its address.
  std::string name;
  std::uint32_t version = 0;
  std::string bytes;
};

/// One request of an asset bundle, polled once a frame like a content load.
struct BundleRequest {
  /// A request stops short of 1 until its bundle has been read, as its callers expect.
  static constexpr float kDownloadedShare = 0.9F;

  /// Up to 0.9 while the bytes come, and 1 once the bundle has been read.
  float Progress() const { return isDone ? 1 : downloaded.load() * kDownloadedShare; }

  bool isDone = false;
  /// The share of the answer received, 0 to 1, while the server states its size.
  std::atomic<float> downloaded = 0;
  /// Empty unless the network failed or the server answered with an error status.
  std::string error;
  std::shared_ptr<const AssetBundle> bundle;
};

/// Downloadable content: assets loaded by key from a catalogue, and asset bundles by address, both kept by
/// version.
class Content {
 public:
  /// Hears every exception that a load ends with, in place of the log.
  using ExceptionHandler = engine::Callback<const ContentLoad&, std::exception_ptr>;

  virtual ~Content() = default;

  /// Loads the assets of all the keys in one request (their union). It fails with an InvalidKeyException
  /// when no key names any content, and with a chain that holds a RemoteProviderException when a download
  /// does not arrive.
  virtual std::shared_ptr<ContentLoad> LoadAssets(const std::vector<std::string>& keys) = 0;
  /// Lets the load's assets go.
  virtual void Release(ContentLoad& load) = 0;
  /// An empty handler, or one whose owner is gone, has each exception logged as an error.
  virtual void SetExceptionHandler(ExceptionHandler handler) = 0;

  /// A bundle kept at this version is answered from the data folder; any other is downloaded, and kept.
  virtual std::shared_ptr<BundleRequest> GetAssetBundle(const std::string& url, std::uint32_t version) = 0;
};

}  // namespace platform
