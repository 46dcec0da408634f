/*
 * Fetches catalogue-listed files and asset bundles on a background worker, filling objects that
 * the caller already holds. Each job captures the shared state rather than its owner, so the
 * client, the address and the closing flag stay valid for as long as a job needs them. Finished
 * work is posted to the main queue, and the status, the results and the exception handler are
 * touched there, while progress is written straight from the worker. A load is all or nothing,
 * since the first failing step drops the files fetched before it. A bundle is looked for on disk
 * before the network is asked.
 */
#include "platform/content/desktop_content.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "protocol/content_file.h"
#include "protocol/json.h"

namespace platform {
namespace {

constexpr int kTimeoutSeconds = 30;
constexpr std::size_t kMaxCatalogueBytes = 1024 * 1024;
constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;
// Statuses from here up are failures; a lower one, such as 204, passes with whatever body came.
constexpr int kFirstErrorStatus = 400;

// An empty error means success, even with an empty body, so callers test the error and not the
// body.
struct Fetched {
  std::string error;
  std::string body;
};

Fetched Fetch(HttpClient& client, const std::string& url, std::size_t maxBytes,
              const std::atomic<bool>& closing, std::atomic<float>* received = nullptr) {
  // Jobs still queued when the flag is set end here without a request; one already running is
  // handed the same flag to watch.
  if (closing) return {.error = "The game is closing."};
  if (!url.starts_with("http://") && !url.starts_with("https://"))
    return {.error = "Not an http or https address."};
  HttpResponse response = client.Perform({.url = url,
                                          .timeoutSeconds = kTimeoutSeconds,
                                          .maxAnswerBytes = maxBytes,
                                          .cancelled = &closing,
                                          .received = received});
  if (!response.error.empty()) return {.error = std::move(response.error)};
  if (response.status >= kFirstErrorStatus)
    return {.error = "HTTP status " + std::to_string(response.status)};
  return {.body = std::move(response.body)};
}

/// A file name from the catalogue, which goes into an address, so it may not climb out of the folder.
bool IsPlainFileName(const std::string& name) {
  // Without '/', '%', '?' or '#' the name stays a single path segment. The test of the first
  // character refuses "..", while "a..b.png" passes as an ordinary name.
  return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

// Only the last extension goes: "a.b.png" becomes "a.b". Without a dot, rfind gives npos and the
// whole name is kept. Files that differ only in extension end up with the same asset name.
std::string AssetName(const std::string& file) { return file.substr(0, file.rfind('.')); }

/// The exception as an exception_ptr, nested inside `outer` when one is given; the outer one's text ends with
/// the cause's, so that a log line of it says what happened.
template <class Cause>
std::exception_ptr Chain(Cause cause, const std::string& outer = {}) {
  try {
    if (outer.empty()) throw cause;
    try {
      // std::throw_with_nested nests the exception being handled at that moment, so the cause has
      // to be thrown and caught first.
      throw cause;
    } catch (...) {
      std::throw_with_nested(ContentException(outer + " " + cause.what()));
    }
  } catch (...) {
    return std::current_exception();
  }
}

// A null failure means success; the assets may still be empty then, when the known keys list no
// files.
struct Outcome {
  std::exception_ptr failure;
  std::vector<ContentAsset> assets;
};

/// The files of the keys that the catalogue knows, each once, in the order of the keys; none when it knows no
/// key. Throws a ContentException at a catalogue that is not one.
std::optional<std::vector<std::string>> FilesOfKeys(const std::string& catalogue,
                                                    const std::vector<std::string>& keys) {
  const nlohmann::json parsed = protocol::ParsePlainJson(catalogue);
  if (!parsed.is_object()) throw ContentException("The content catalogue is not a JSON object.");
  std::optional<std::vector<std::string>> files;
  for (const std::string& key : keys) {
    const auto entry = parsed.find(key);
    if (entry == parsed.end()) continue;
    // Created at the first known key, which keeps two cases apart: with {"A": []}, the keys A and
    // B give an empty list and the load succeeds, while B alone gives none and the load fails.
    if (!files) files.emplace();
    if (!entry->is_array()) throw ContentException("The content catalogue's '" + key + "' is not a list.");
    for (const nlohmann::json& file : *entry) {
      if (!file.is_string() || !IsPlainFileName(file.get<std::string>()))
        throw ContentException("The content catalogue's '" + key + "' names a file that cannot be fetched.");
      // The first mention fixes the place: lists [x.png, y.png] and [y.png, z.png] give x, y, z,
      // and y is downloaded once.
      if (std::ranges::find(*files, file.get<std::string>()) == files->end()) files->push_back(file);
    }
  }
  return files;
}

Outcome LoadNow(HttpClient& client, const std::string& catalogUrl, const std::vector<std::string>& keys,
                const std::atomic<bool>& closing, std::atomic<float>& percent) {
  const std::string loadText = fmt::format("Loading the content of '{}' failed.", fmt::join(keys, ", "));
  if (catalogUrl.empty())
    return {Chain(RemoteProviderException("the catalogue", "No content address is set."), loadText)};
  const Fetched catalogue = Fetch(client, catalogUrl, kMaxCatalogueBytes, closing);
  if (!catalogue.error.empty())
    return {Chain(RemoteProviderException(catalogUrl, catalogue.error), loadText)};
  std::optional<std::vector<std::string>> known;
  try {
    known = FilesOfKeys(catalogue.body, keys);
  } catch (const ContentException& damaged) {
    return {Chain(damaged, loadText)};
  }
  // No outer text here, so the handler receives the InvalidKeyException itself, not one nested in
  // a ContentException.
  if (!known)
    return {Chain(InvalidKeyException(fmt::format("No content is named '{}'.", fmt::join(keys, ", "))))};
  const std::vector<std::string>& files = *known;
  // Keeps the last slash: "a/b/list.json" gives "a/b/", to which a file name can be appended
  // directly.
  const std::string folder = catalogUrl.substr(0, catalogUrl.rfind('/') + 1);
  Outcome outcome;
  for (std::size_t at = 0; at < files.size(); ++at) {
    const std::string url = folder + files[at];
    Fetched file = Fetch(client, url, kMaxFileBytes, closing);
    if (!file.error.empty()) return {Chain(RemoteProviderException(url, file.error), loadText)};
    outcome.assets.push_back({.name = AssetName(files[at]), .bytes = std::move(file.body)});
    // A fraction from 0 to 1, so two of four files give 0.5. With no files the loop never runs,
    // and the main thread sets the 1.
    percent = static_cast<float>(at + 1) / static_cast<float>(files.size());
  }
  return outcome;
}

// The hash turns an address of any length into a fixed-length file name. The version is part of
// the name, so a new version misses the old file and is downloaded.
std::string BundlePath(const std::string& url, std::uint32_t version) {
  return engine::Files::Data(
      fmt::format("bundle-{}-v{}.bundle", protocol::Sha256Hex(url).substr(0, 16), version));
}

}  // namespace

std::shared_ptr<ContentLoad> DesktopContent::LoadAssets(const std::vector<std::string>& keys) {
  auto load = std::make_shared<ContentLoad>();
  worker.Post([shared = shared, load, keys] {
    Outcome outcome =
        LoadNow(shared->client, shared->catalogUrl, keys, shared->closing, load->percentComplete);
    // The weak pointer keeps a waiting answer from holding the shared state alive. When that is
    // gone the load is still completed, and a failure goes to the log instead of the handler.
    engine::MainQueue::Post([weak = std::weak_ptr(shared), load, outcome = std::move(outcome)]() mutable {
      load->status = outcome.failure ? ContentStatus::Failed : ContentStatus::Succeeded;
      load->operationException = outcome.failure;
      // A load released while it ran keeps nothing of what arrived.
      if (!load->released) load->result = std::move(outcome.assets);
      // Set on failure too, so 1 says only that the load has ended; the status says how.
      load->percentComplete = 1;
      if (!outcome.failure) return;
      const std::shared_ptr<Shared> alive = weak.lock();
      if (alive && alive->handler) return alive->handler(*load, outcome.failure);
      try {
        std::rethrow_exception(outcome.failure);
      } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
      }
    });
  });
  return load;
}

// Works before and after the load ends: what has arrived is dropped now, and the flag makes an
// answer still to come discard its files.
void DesktopContent::Release(ContentLoad& load) {
  load.result.clear();
  load.result.shrink_to_fit();
  load.released = true;
}

std::shared_ptr<BundleRequest> DesktopContent::GetAssetBundle(const std::string& url, std::uint32_t version) {
  auto request = std::make_shared<BundleRequest>();
  worker.Post([shared = shared, request, url, version] {
    const std::string path = BundlePath(url, version);
    std::optional<std::string> bytes = engine::Files::Read(path);
    std::string error;
    if (!bytes) {
      Fetched fetched = Fetch(shared->client, url, kMaxFileBytes, shared->closing, &request->downloaded);
      error = std::move(fetched.error);
      if (error.empty()) {
        bytes = std::move(fetched.body);
        try {
          // A failed write costs only the kept copy: this request still gets its bundle from
          // memory, and a later one downloads again.
          engine::Files::Write(path, *bytes);
        } catch (const std::exception& failure) {
          engine::Log::Warning(std::string("An asset bundle could not be kept: ") + failure.what());
        }
      }
    }
    std::shared_ptr<const AssetBundle> bundle;
    if (bytes) {
      // For "a/b/hero.bundle?x=1" the tail is "hero.bundle?x=1" and the name "hero.bundle".
      const std::string tail = url.substr(url.rfind('/') + 1);
      bundle = std::make_shared<const AssetBundle>(AssetBundle{
          .name = tail.substr(0, tail.find_first_of("?#")), .version = version, .bytes = *std::move(bytes)});
    }
    // Either the error is filled or the bundle is set, never both; isDone comes last, once both
    // are in place.
    engine::MainQueue::Post([request, error = std::move(error), bundle = std::move(bundle)] {
      request->error = error;
      request->bundle = bundle;
      request->isDone = true;
    });
  });
  return request;
}

}  // namespace platform
