#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "events/content/event_content.h"

/// Fetches an event's content asset from the server by the event's name and keeps it in the data folder.
/// A download is used only once it has passed every check (size, stated digest, its reader, its name and
/// kind) and has been written whole; until then the copy kept before, if any, stays in use.
class EventContentStore {
 public:
  using Answer = std::function<void(std::shared_ptr<const EventContentAsset>)>;

  /// Answers the asset, or null when there is none to use. `kindType` is the event's own type text: an
  /// asset that names any other counts as none.
  static void Fetch(const std::string& eventName, const std::string& kindType, engine::Owner owner,
                    Answer answer);
  /// The server's error text of the last fetch of `eventName` that failed to reach it, or none when that
  /// fetch was answered.
  static std::optional<std::string> DownloadError(const std::string& eventName);

 private:
  /// By event name: the digest of the kept file and its asset.
  static inline std::map<std::string, std::pair<std::string, std::shared_ptr<const EventContentAsset>>,
                         std::less<>>
      decoded;
  static inline std::map<std::string, std::string, std::less<>> downloadErrors;
};
