#include "platform/backend/outbox.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/system/prefs.h"
#include "protocol/json.h"

namespace platform {
namespace {

/// The ids of the waiting calls, in order, parted by spaces; each call under its own key, so that adding
/// one rewrites only the index.
constexpr std::string_view kIndexKey = "backend.outbox";

std::string KeyOf(const std::string& id) { return std::string(kIndexKey) + "." + id; }

/// The id holds nothing but letters and digits, so it parts the index and ends a key safely.
bool IsCallId(const std::string& id) {
  return !id.empty() && id.size() <= 64 &&
         std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

bool IsOwed(const std::string& call) {
  if (call.starts_with("Get") || call.starts_with("Is")) return false;
  // Logins carry secrets, and the preferences keep none. A failed reset or unlink is shown to the player,
  // who tries again or lets it be: it must not take effect later without a word.
  constexpr std::array kStraight = {"CheckTicket",
                                    "SignIn",
                                    "LinkIdentity",
                                    "Unlink",
                                    "ResetPlayerData",
                                    "RevokeInventoryItems",
                                    "RegisterFacebookConnect"};
  return std::ranges::find(kStraight, call) == kStraight.end() && !call.starts_with("LoginWith");
}

std::string NewCallId() {
  static std::mt19937_64 bits(std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32));
  const std::uint64_t high = bits();
  return fmt::format("{:016x}{:016x}", high, bits());
}

Outbox::Outbox() {
  std::istringstream index(engine::Prefs::GetString(kIndexKey));
  for (std::string id; index >> id;) {
    const protocol::Json stored = protocol::ParseJson(engine::Prefs::GetString(KeyOf(id)));
    const auto text = [&](const char* key) {
      return stored.contains(key) && stored[key].is_string() ? stored[key].get<std::string>() : std::string();
    };
    // An index may outlive a call that a reset of the preferences took away.
    if (!IsCallId(id) || text("call").empty()) continue;
    left.push_back({id, text("call"), text("body"), text("player")});
    unanswered.push_back({id, text("call")});
  }
}

std::vector<std::string> Outbox::CallsUnanswered() const {
  std::vector<std::string> calls;
  for (const Entry& entry : unanswered) {
    if (std::ranges::find(calls, entry.call) == calls.end()) calls.push_back(entry.call);
  }
  return calls;
}

void Outbox::Add(const Parcel& parcel) {
  engine::Prefs::SetString(
      KeyOf(parcel.id),
      protocol::WriteJson({{"call", parcel.call}, {"body", parcel.body}, {"player", parcel.player}}));
  unanswered.push_back({parcel.id, parcel.call});
  WriteIndex();
}

void Outbox::MarkAnswered(const std::string& id) {
  const std::scoped_lock lock(marksMutex);
  answered.push_back(id);
}

void Outbox::MarkPlayer(const std::string& id, const std::string& player) {
  const std::scoped_lock lock(marksMutex);
  players.emplace_back(id, player);
}

void Outbox::Clear() {
  std::vector<std::string> done;
  std::vector<std::pair<std::string, std::string>> owners;
  {
    const std::scoped_lock lock(marksMutex);
    done.swap(answered);
    owners.swap(players);
  }
  for (const auto& [id, player] : owners) {
    protocol::Json stored = protocol::ParseJson(engine::Prefs::GetString(KeyOf(id)));
    if (!stored.is_object()) continue;
    stored["player"] = player;
    engine::Prefs::SetString(KeyOf(id), protocol::WriteJson(stored));
  }
  if (done.empty()) return;
  for (const std::string& id : done) {
    engine::Prefs::DeleteKey(KeyOf(id));
    std::erase_if(unanswered, [&](const Entry& entry) { return entry.id == id; });
  }
  WriteIndex();
}

void Outbox::WriteIndex() const {
  std::string index;
  for (const Entry& entry : unanswered) index += (index.empty() ? "" : " ") + entry.id;
  if (index.empty())
    engine::Prefs::DeleteKey(kIndexKey);
  else
    engine::Prefs::SetString(kIndexKey, index);
}

}  // namespace platform
