/*
 * Runs the server's part of a reset and of an account deletion as sequences that send one request
 * at a time and await its reply before the next. A failed reset or unlink ends its sequence and
 * reaches the callback as a failure, whereas a failure while listing or revoking items only ends
 * the revoking.
 */
#include "shell/settings/account_wipe.h"

#include <algorithm>

#include "backend/network_manager.h"
#include "engine/system/services.h"
#include "platform/social/social_network.h"
#include "shell/foundations/reply.h"

namespace {

using Networking::INetworkResponse;
using Networking::NetworkManager;
using Networking::NetworkRequestData;

constexpr size_t kRevokeBatch = 20;

// Reads `ScriptData` unchecked, so it is called only on a reply without errors.
std::vector<NetworkRequestData> RevokeList(const INetworkResponse& inventory) {
  std::vector<NetworkRequestData> records;
  for (const Networking::NetworkData& item : inventory.ScriptData->Children("Items")) {
    records.emplace_back()
        .AddString("PlayFabId", NetworkManager::Instance->PlayerInfo().id)
        .AddString("ItemInstanceId", item.GetString("ItemInstanceId").value_or(""));
  }
  return records;
}

}  // namespace

engine::Sequence ResetPlayerData(Networking::ResponseCallback callback) {
  DropQueuedSaves();
  Reply<INetworkResponse> answer;
  NetworkManager::Instance->ResetPlayerData(answer);
  co_await answer.Arrival();
  // A copy, because `answer` takes the later replies too, while the caller is to hear how the
  // reset itself went.
  const INetworkResponse reset = *answer;
  if (reset.HasErrors) co_return callback(reset);

  // The reset has emptied the inventory; what a revocation finds is only what it left behind.
  NetworkManager::Instance->ExecuteScript("GetInventoryItems", {}, answer);
  co_await answer.Arrival();
  const auto records = answer->HasErrors ? std::vector<NetworkRequestData>() : RevokeList(*answer);
  // With 45 records the batches hold 20, 20 and 5; with none, as after a failed listing, no
  // request goes out.
  for (size_t first = 0; first < records.size(); first += kRevokeBatch) {
    const std::vector batch(records.begin() + first,
                            records.begin() + std::min(first + kRevokeBatch, records.size()));
    NetworkManager::Instance->ExecuteScript("RevokeInventoryItems",
                                            NetworkRequestData().AddObjectList("Items", batch), answer);
    co_await answer.Arrival();
    if (answer->HasErrors) break;
  }
  callback(reset);
}

engine::Sequence UnlinkAllLogins(engine::Callback<bool> callback) {
  // The device goes last: while it is bound, a player whose deletion failed halfway can still get in.
  std::vector unlinks = {&NetworkManager::UnlinkAppleAccount, &NetworkManager::UnlinkGuestAccount};
  // Goes to the front, so that the guest login keeps its place at the end.
  if (engine::Services::Get<platform::SocialNetwork>().IsInitialized())
    unlinks.insert(unlinks.begin(), &NetworkManager::UnlinkFacebookAccount);

  Reply<bool> unlinked;
  for (const auto unlink : unlinks) {
    ((*NetworkManager::Instance).*unlink)(unlinked);
    co_await unlinked.Arrival();
    if (!*unlinked) break;
  }
  // The list holds at least two unlinks, so an answer is there: false from the one that broke the
  // loop, or true from the last.
  callback(*unlinked);
}

void DropQueuedSaves() { NetworkManager::Instance->DropPendingSaves(); }
