#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// Opens web pages and mail drafts outside the game.
class UrlOpener {
 public:
  /// Hands an address to whatever shows it, and tells whether that worked.
  using Launcher = std::function<bool(const std::string&)>;

  explicit UrlOpener(Launcher launch) : launch(std::move(launch)) {}

  /// Opens only http, https and mailto addresses; a refusal or a failure is logged.
  void Open(const std::string& url) const;
  /// Opens the game's page in the store.
  void OpenStorePage() const;

 private:
  Launcher launch;
};

/// The address of the game's page in the store.
std::string StorePageUrl();

/// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace platform
