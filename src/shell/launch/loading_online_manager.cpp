/*
 * Gets the offers' art and the asset bundles ready behind a progress bar, then opens the next
 * menu. StartLoading announces packed art at once, DownloadAddressableBundle fetches the art as
 * one content load, and Downloading fetches bundles one after another from given addresses. The
 * first two finish through LoadingCompleted whatever happens to the art, while Downloading goes to
 * LoadingFailed when a bundle cannot be had. The sequences advance once a frame, and the content's
 * exception handler reports to the art's sequence through `hasException`.
 */
#include "shell/launch/loading_online_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/content/content.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/foundations/debugger.h"

namespace {

const engine::Registration<LoadingOnlineManager> kRegistration("LoadingOnlineManager");

using Quorin::Debugger;

/// The web request's error of the first remote-provider exception in the chain that starts at `link`.
std::optional<std::string> RemoteProviderError(std::exception_ptr link) {
  // Each round rethrows one link to learn its type, then moves to the exception nested in it. A
  // null link, at the start or after the innermost exception, ends the search with nothing.
  while (link) {
    try {
      std::rethrow_exception(link);
    } catch (const platform::RemoteProviderException& remote) {
      return remote.WebRequestError();
    } catch (const std::exception& other) {
      // Cleared first, because rethrow_if_nested simply returns when nothing is nested; the link
      // then stays null and the loop ends.
      link = nullptr;
      try {
        std::rethrow_if_nested(other);
      } catch (...) {
        link = std::current_exception();
      }
    } catch (...) {
      // Only a std::exception is searched for a nested one, so the chain cannot be followed
      // further.
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

// Also serves as the callback of the popup that LoadingFailed opens, so it resets the label and
// the bar before it begins.
void LoadingOnlineManager::StartLoading() {
  loadingTXT->SetLabel(*fetchingText);
  loadingBar->SetFillAmount(0);
  // The offers' art is packed with the game, so it is ready at once.
  for (const std::string& name : OfferArtNames()) {
    // Listeners hear only of names that contain "Offer", in that exact case; other names are
    // passed over.
    if (name.find("Offer") != std::string::npos) OnOfferArtReady.Raise(name);
  }
  LoadingCompleted();
}

std::vector<std::string> LoadingOnlineManager::OfferArtNames() const {
  std::vector<std::string> names;
  // The listeners add their names to this list, so with no listener it stays empty.
  OnCollectOfferArt.Raise(names);
  return names;
}

void LoadingOnlineManager::LoadingCompleted() {
  AnalyticsTracker::Instance->RecordSpecialNormalEvent("LoadingCompleted");
  ui::MenuManager::Instance->OpenNextMenu();
}

void LoadingOnlineManager::LoadingFailed() {
  loadingTXT->SetText(*failedText);
  DialoguePopups::Instance->OpenOKPopup("Loading Failed", "Check your internet connection and try again",
                                        {this, &LoadingOnlineManager::StartLoading});
  // Does nothing when the failure came from Downloading and no art was ever loaded, since
  // `loadHandle` is then empty.
  ReleaseAddressables();
}

void LoadingOnlineManager::ReleaseAddressables() {
  // `loadHandle` is kept after a release, so the `released` check is what stops a second release
  // of the same load.
  if (loadHandle && !loadHandle->released) engine::Services::Get<platform::Content>().Release(*loadHandle);
}

// Records an exception for DownloadAddressableBundle, which looks at the flag once its load is
// done. An invalid key is let pass without setting the flag, so the outcome is then judged by the
// load's own status.
void LoadingOnlineManager::CustomExceptionHandler(const platform::ContentLoad& /*handle*/,
                                                  std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const platform::InvalidKeyException&) {
    return;
  } catch (const std::exception& other) {
    Debugger::Log(std::string("AddressableException! : ") + other.what());
  } catch (...) {
    Debugger::Log("AddressableException! : an exception of an unknown kind");
  }
  hasException = true;
}

std::string LoadingOnlineManager::GetDownloadError(const platform::ContentLoad& handle) {
  return RemoteProviderError(handle.operationException).value_or("");
}

// Shows the load's progress until it is done, then sorts out the outcome: an exception seen by the
// handler, a failure, an empty result or art to announce. Each of them leads to LoadingCompleted,
// so absent art does not keep the player from the next menu.
engine::Sequence LoadingOnlineManager::DownloadAddressableBundle() {
  const std::vector<std::string> keys = OfferArtNames();
  if (keys.empty()) {
    LoadingCompleted();
    co_return;
  }
  platform::Content& content = engine::Services::Get<platform::Content>();
  content.SetExceptionHandler({this, &LoadingOnlineManager::CustomExceptionHandler});
  // An exception of an earlier load must not cut this one short.
  hasException = false;
  // The handler is set and the flag cleared before this call, so an exception raised while the
  // load starts is not lost. The local pointer keeps the load alive across frames even if
  // `loadHandle` is replaced.
  const std::shared_ptr<platform::ContentLoad> load = content.LoadAssets(keys);
  loadHandle = load;
  while (!load->IsDone()) {
    loadingTXT->SetLabel(*loadingText);
    loadingBar->SetFillAmount(load->percentComplete);
    co_await engine::NextFrame();
  }
  if (hasException) {
    LoadingCompleted();
    co_return;
  }
  const std::string keyList = fmt::format("{}", fmt::join(keys, ", "));
  // A failed load without a remote-provider error falls through to the next branch, which names
  // the keys instead.
  if (const std::optional<std::string> error = RemoteProviderError(load->operationException);
      load->status == platform::ContentStatus::Failed && error) {
    Debugger::Log("Addressable catch this : !! " + *error);
  } else if (load->status != platform::ContentStatus::Succeeded) {
    Debugger::Log(fmt::format("[ Spawn Failed ] '{0}' invalid!", keyList));
  } else if (!load->result.empty()) {
    for (const platform::ContentAsset& asset : load->result) {
      if (asset.name.find("Offer") != std::string::npos) OnOfferArtReady.Raise(asset.name);
    }
    loadingBar->SetFillAmount(1);
  } else {
    Debugger::Log(fmt::format("[ Spawn Failed ] address '{0}' results.Count == 0!", keyList));
  }
  LoadingCompleted();
}

// Addresses and bundles are matched by position, and `urls` is taken by value because the sequence
// outlives the call. With no bundles and no addresses it completes at once.
engine::Sequence LoadingOnlineManager::Downloading(std::vector<std::string> urls) {
  // The list may change while the bundles come; this download keeps the one it started with.
  const std::vector<RequiredAssetBundle> bundles = bundlesToDownload;
  // A bundle without an address counts as one with an empty address.
  urls.resize(std::max(urls.size(), bundles.size()));
  if (std::ranges::any_of(urls, &std::string::empty)) {
    Debugger::Log("Failed to fetch all urls.");
    LoadingFailed();
    co_return;
  }
  loadingTXT->SetLabel(*loadingText);
  platform::Content& content = engine::Services::Get<platform::Content>();
  const auto count = static_cast<float>(bundles.size());
  std::vector<std::shared_ptr<const platform::AssetBundle>> loaded;
  for (std::size_t at = 0; at < bundles.size(); ++at) {
    const RequiredAssetBundle& bundle = bundles[at];
    const auto done = static_cast<float>(at);
    Debugger::Log("Now Downloading Asset Bundle: " + bundle.ShortCode);
    std::shared_ptr<const platform::AssetBundle> arrived;
    // Each attempt makes a new request, and the first bundle to arrive ends the loop.
    for (int attempt = 0; attempt < kBundleAttempts && !arrived; ++attempt) {
      const std::shared_ptr<platform::BundleRequest> request =
          content.GetAssetBundle(urls[at], bundle.Version);
      while (!request->isDone) {
        const float share =
            std::clamp(request->Progress() / platform::BundleRequest::kDownloadedShare, 0.0F, 1.0F);
        // Every bundle has an equal part of the bar: with four bundles, the second one half
        // downloaded gives (1 + 0.5) / 4 = 0.375.
        loadingBar->SetFillAmount((done + share) / count);
        co_await engine::NextFrame();
      }
      loadingBar->SetFillAmount((done + 1) / count);
      // After an error `arrived` stays null, which leads to the next attempt or, after the last
      // one, to the failure below.
      if (request->error.empty()) arrived = request->bundle;
    }
    if (!arrived) {
      Debugger::Error("Failed to download asset bundle: " + bundle.ShortCode);
      LoadingFailed();
      co_return;
    }
    loaded.push_back(arrived);
    Debugger::Log("Finished Downloading Asset Bundle: " + bundle.ShortCode);
  }
  // Runs only once all bundles are here, so no OnFinished is called for a set that fails halfway.
  // `loaded` keeps them alive until then and gives up its hold when the sequence ends.
  for (std::size_t at = 0; at < bundles.size(); ++at) bundles[at].OnFinished(*loaded[at]);
  LoadingCompleted();
}
