#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/graphics/picture.h"
#include "events/content/event_content_pack.h"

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
};

/// Decodes a checked pack into an asset; `musicPath` is where its music file already lies. Nothing when a
/// picture cannot be decoded.
std::optional<EventContentAsset> DecodeEventContent(const EventContentPack& pack,
                                                    const std::string& musicPath);

/// The digest that the server states for a content file: SHA-256, as 64 lower-case hex digits.
std::string EventContentDigest(std::string_view bytes);
