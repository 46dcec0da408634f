#include "backend/tracked_manager.h"

#include "backend/network_manager.h"
#include "shell/foundations/debugger.h"

void TrackedManager::Add(TrackedItem pairs) {
  // Sent at once: the backend answers in order, and a batch held back for an earlier answer would be lost
  // with the game, while the rewards that it belongs with had already gone.
  ++unanswered;
  Quorin::Debugger::Warm("TrackedItem Executed.");
  Networking::NetworkRequestData document;
  for (const auto& [id, value] : pairs) document.AddNumber(id, value);
  Networking::NetworkManager::Instance->SaveTrackedData(
      document,
      {this, [this](const Networking::INetworkResponse& response) {
         if (response.HasErrors)
           Quorin::Debugger::Error("Failed to save player tracked data. " + response.ErrorMessage());
         --unanswered;
       }});
}
