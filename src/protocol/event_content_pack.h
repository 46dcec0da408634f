#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace protocol {

/// The most bytes an event's content asset may have; a larger download is refused before it is read.
inline constexpr std::size_t kMaxEventContentBytes = 4 * 1024 * 1024;

/// An event content file, taken apart but not yet decoded: its manifest's fields and the bytes of the files
/// that they name. The file is "PVEVENT1", the manifest's length as four bytes (little-endian), the manifest
/// (JSON), then each listed file's bytes in the manifest's order, and nothing after.
struct EventContentPack {
  std::string eventName;
  /// "ClickerGame" or "CocktailGame": a key, never a path.
  std::string eventType;
  /// File names of the music and the backdrop.
  std::string eventMusic, background;
  /// Picture fields by name, each naming a file.
  std::map<std::string, std::string, std::less<>> sprites;
  /// Picture list fields by name.
  std::map<std::string, std::vector<std::string>, std::less<>> spriteLists;
  /// The files' bytes by name; views into the bytes that were read.
  std::map<std::string, std::string_view, std::less<>> files;
  /// A picture's size in canvas units, by file name, when the manifest gives one.
  std::map<std::string, std::pair<float, float>, std::less<>> sizes;
};

/// Takes a content file apart. Nothing when it is damaged in any way: a bad header, a manifest that is not
/// one object, a field of the wrong shape, a file named but absent or listed twice, bytes left over.
std::optional<EventContentPack> ReadEventContentPack(std::string_view bytes);

/// Why a content file cannot serve the event `eventName` of the kind `eventType`, or nothing when it can:
/// the checks that the game makes before it uses a content, and the server before it serves one. Only the
/// game can tell whether its pictures decode.
std::optional<std::string> EventContentDamage(std::string_view bytes, std::string_view eventName,
                                              std::string_view eventType);

}  // namespace protocol
