#include "events/content/event_content_store.h"

#include "backend/network_manager.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "protocol/content_file.h"

namespace {

using engine::Files;

/// A copy of an event's asset, decoded, with the digest of its file.
struct Copy {
  std::string digest;
  std::shared_ptr<const EventContentAsset> asset;
};

/// Event names come from the kinds' fixed names, never from the server's text, so they are safe in a path.
std::string PackPath(const std::string& eventName) { return Files::Data("event-" + eventName + ".content"); }

/// The music lies beside the pack under the pack's digest, so that a kill between the two writes leaves the
/// pack kept before with its own music.
std::string MusicPath(const std::string& eventName, const std::string& digest) {
  return Files::Data("event-" + eventName + "-" + digest.substr(0, 16) + ".ogg");
}

/// The asset in `bytes`, when it passes every check; the music is written beside it if it is not there.
std::shared_ptr<const EventContentAsset> Open(std::string_view bytes, const std::string& digest,
                                              const std::string& eventName, const std::string& kindType) {
  if (const std::optional<std::string> damage = EventContentDamage(bytes, eventName, kindType)) {
    engine::Log::Error("The content of " + eventName + " " + *damage + ".");
    return nullptr;
  }
  const std::optional<EventContentPack> pack = ReadEventContentPack(bytes);
  const std::string musicPath = MusicPath(eventName, digest);
  const std::string_view music = pack->files.at(pack->eventMusic);
  if (Files::Read(musicPath) != std::optional<std::string>(music)) Files::Write(musicPath, music);
  std::optional<EventContentAsset> asset = DecodeEventContent(*pack, musicPath);
  if (!asset) {
    engine::Log::Error("A picture of the content of " + eventName + " cannot be read.");
    return nullptr;
  }
  return std::make_shared<const EventContentAsset>(*std::move(asset));
}

Copy KeptCopy(const std::string& eventName, const std::string& kindType) {
  const std::optional<std::string> bytes = Files::Read(PackPath(eventName));
  if (!bytes) return {};
  const std::string digest = protocol::Sha256Hex(*bytes);
  std::shared_ptr<const EventContentAsset> asset = Open(*bytes, digest, eventName, kindType);
  return asset ? Copy{digest, std::move(asset)} : Copy{};
}

/// The downloaded file, once checked against what the server stated; nothing when any check fails.
std::optional<std::string> CheckedDownload(const Networking::NetworkData& answer, const std::string& digest) {
  const std::optional<std::string> content = answer.GetString("content");
  const std::optional<std::int64_t> size = answer.GetNumber("size");
  if (!content || !size || *size < 0 || std::uint64_t(*size) > kMaxEventContentBytes) return std::nullopt;
  if (content->size() > (kMaxEventContentBytes + 2) / 3 * 4) return std::nullopt;
  std::optional<std::string> bytes = protocol::Base64Decode(*content);
  if (!bytes || std::int64_t(bytes->size()) != *size || protocol::Sha256Hex(*bytes) != digest)
    return std::nullopt;
  return bytes;
}

}  // namespace

void EventContentStore::Fetch(const std::string& eventName, const std::string& kindType, engine::Owner owner,
                              Answer answer) {
  auto kept = std::make_shared<Copy>();
  if (const auto found = decoded.find(eventName);
      found != decoded.end() && found->second.second && found->second.second->eventType == kindType) {
    *kept = {found->second.first, found->second.second};
  } else {
    *kept = KeptCopy(eventName, kindType);
  }
  Networking::NetworkManager::Instance->GetEventContent(
      eventName, kept->digest,
      {owner, [eventName, kindType, kept, answer](const Networking::INetworkResponse& response) {
         if (response.HasErrors || !response.ScriptData) {
           downloadErrors[eventName] = response.ErrorMessage();
           engine::Log::Warning("No content for " + eventName +
                                " from the server: " + response.ErrorMessage());
           return answer(kept->asset);
         }
         downloadErrors.erase(eventName);
         const std::string digest = response.ScriptData->GetString("digest").value_or("");
         if (digest.empty() || digest == kept->digest) {
           if (kept->asset) decoded[eventName] = {kept->digest, kept->asset};
           return answer(kept->asset);
         }
         const std::optional<std::string> bytes = CheckedDownload(*response.ScriptData, digest);
         if (!bytes) {
           engine::Log::Error("The content of " + eventName + " failed its checks, so it is not used.");
           return answer(kept->asset);
         }
         std::shared_ptr<const EventContentAsset> asset = Open(*bytes, digest, eventName, kindType);
         if (!asset) return answer(kept->asset);
         Files::Write(PackPath(eventName), *bytes);
         decoded[eventName] = {digest, asset};
         answer(asset);
       }});
}

std::optional<std::string> EventContentStore::DownloadError(const std::string& eventName) {
  const auto found = downloadErrors.find(eventName);
  if (found == downloadErrors.end()) return std::nullopt;
  return found->second;
}
