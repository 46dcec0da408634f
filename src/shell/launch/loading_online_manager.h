#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace platform {
struct AssetBundle;
struct ContentLoad;
}  // namespace platform
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The screen between the login and the lobby. The game's content ships with it, so after a login it passes
/// straight on. It also holds two download paths that nothing in the game starts: the offers' art as
/// downloadable content (`DownloadAddressableBundle`) and a list of asset bundles (`Downloading`). Run them
/// on this component while the screen is open; each ends by opening the next menu, or in the "Loading
/// Failed" dialog, whose close starts the loading again.
class LoadingOnlineManager final : public engine::Component {
 public:
  static inline Ref<LoadingOnlineManager> Instance;

  /// One bundle of the bundle download.
  struct RequiredAssetBundle {
    /// Its name in log lines.
    std::string ShortCode;
    /// The cache version asked for.
    std::uint32_t Version = 0;
    /// Hears the loaded bundle once every bundle is in; may be empty.
    engine::Callback<const platform::AssetBundle&> OnFinished;
  };

  /// Each bundle is tried this many times before the loading fails.
  static constexpr int kBundleAttempts = 5;

  void StartLoading();
  /// Opens the menu that follows the current one.
  void LoadingCompleted();
  /// Tells the player, and starts again when they close the dialog.
  void LoadingFailed();

  /// Loads the offers' art by its names, and hands each asset of an offer to the offers.
  Sequence DownloadAddressableBundle();
  /// Downloads `bundlesToDownload`, the one at i from urls[i].
  Sequence Downloading(std::vector<std::string> urls);
  /// Lets the assets of the last content load go.
  void ReleaseAddressables();
  /// Hears the content system's exceptions: all but an unknown key are logged and cut the load short.
  void CustomExceptionHandler(const platform::ContentLoad& handle, std::exception_ptr exception);
  /// What the web request said, when a download of the load failed; empty otherwise.
  static std::string GetDownloadError(const platform::ContentLoad& handle);

  std::vector<RequiredAssetBundle> bundlesToDownload;

  /// The offers add the names that their art goes by.
  engine::Event<std::vector<std::string>&> OnCollectOfferArt;
  /// The art of the offer by that name is ready.
  engine::Event<const std::string&> OnOfferArtReady;

 private:
  void Awake() override { Instance = this; }
  std::vector<std::string> OfferArtNames() const;

  Field<ui::Image> loadingBar{this, "loadingBar"};
  Field<ui::Text> loadingTXT{this, "loadingTXT"};
  /// The status texts.
  Setting<std::string> fetchingText{this, "fetchingText"};
  Setting<std::string> loadingText{this, "loadingText"};
  Setting<std::string> failedText{this, "failedText"};

  /// The content system reported an exception other than an unknown key during the running load.
  bool hasException = false;
  std::shared_ptr<platform::ContentLoad> loadHandle;
};
