/*
 * Turns a content pack into an asset whose pictures a scene looks up by field name. Each picture
 * file is decoded once under its file name, and the fields then refer to those results. A bad
 * picture or a missing background rejects the whole pack, whereas lookups of unknown names simply
 * yield an empty picture.
 */
#include "events/content/event_content.h"

#include "protocol/content_file.h"

std::optional<EventContentAsset> DecodeEventContent(const EventContentPack& pack,
                                                    const std::string& musicPath) {
  EventContentAsset asset;
  asset.eventName = pack.eventName;
  asset.eventType = pack.eventType;
  asset.eventMusic = engine::Sound::FromFile(musicPath);
  std::map<std::string, engine::Picture, std::less<>> decoded;
  for (const auto& [name, bytes] : pack.files) {
    // The music is loaded from `musicPath` above; decoded as a picture it would fail and reject
    // the pack.
    if (name == pack.eventMusic) continue;
    const auto size = pack.sizes.find(name);
    const engine::Vec2 units =
        size == pack.sizes.end() ? engine::Vec2() : engine::Vec2(size->second.first, size->second.second);
    engine::Picture picture = engine::Picture::Decoded("events/" + pack.eventName + "/" + name, bytes, units);
    if (!picture) return std::nullopt;
    decoded.emplace(name, std::move(picture));
  }
  const auto pictureOf = [&](const std::string& file) {
    const auto found = decoded.find(file);
    return found == decoded.end() ? engine::Picture() : found->second;
  };
  asset.background = pictureOf(pack.background);
  if (!asset.background) return std::nullopt;
  for (const auto& [field, file] : pack.sprites) asset.sprites.emplace(field, pictureOf(file));
  for (const auto& [field, files] : pack.spriteLists) {
    std::vector<engine::Picture>& list = asset.spriteLists[field];
    // An unknown file still takes its place as an empty picture, so later indices hold: in a list
    // of three with the second unknown, index 2 is still the third file.
    for (const std::string& file : files) list.push_back(pictureOf(file));
  }
  return asset;
}

engine::Picture EventContentAsset::Sprite(std::string_view field) const {
  // The background has its own member and is not looked up in `sprites`, so it is answered first.
  if (field == "background") return background;
  const auto found = sprites.find(field);
  return found == sprites.end() ? engine::Picture() : found->second;
}

engine::Picture EventContentAsset::SpriteAt(std::string_view list, std::size_t index) const {
  const auto found = spriteLists.find(list);
  if (found == spriteLists.end() || index >= found->second.size()) return {};
  return found->second[index];
}

std::string EventContentDigest(std::string_view bytes) { return protocol::Sha256Hex(bytes); }
