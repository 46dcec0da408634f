#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/graphics/picture.h"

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

/// An event's look: what its content asset gives the scene. A field that the asset lacks is no picture, and
/// a screen then keeps the picture that its scene file gives.
struct EventContentAsset {
  std::string eventName;
  std::string eventType;
  engine::Sound eventMusic;
  engine::Picture background;
  std::map<std::string, engine::Picture, std::less<>> sprites;
  std::map<std::string, std::vector<engine::Picture>, std::less<>> spriteLists;

  /// No picture when the asset has no such field.
  engine::Picture Sprite(std::string_view field) const;
  /// No picture when the asset has no such list or it is shorter.
  engine::Picture SpriteAt(std::string_view list, std::size_t index) const;
  std::size_t ListSize(std::string_view list) const;
};

/// Decodes a checked pack into an asset; `musicPath` is where its music file already lies. Nothing when a
/// picture cannot be decoded.
std::optional<EventContentAsset> DecodeEventContent(const EventContentPack& pack,
                                                    const std::string& musicPath);

/// The digest that the server states for a content file: SHA-256, as 64 lower-case hex digits.
std::string EventContentDigest(std::string_view bytes);
