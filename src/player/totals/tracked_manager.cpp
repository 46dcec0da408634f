/*
 * Sends batches of totals in order, with the front of the queue standing for the one awaiting its
 * answer. Add starts sending only when the queue was empty; after that, each answer removes the
 * front and sends the next.
 */
#include "player/totals/tracked_manager.h"

#include "backend/network_manager.h"
#include "engine/system/application.h"
#include "shell/foundations/debugger.h"

void TrackedManager::Awake() { engine::Application::OnQuit.Subscribe(this, &TrackedManager::SendTheRest); }

void TrackedManager::Add(TrackedItem pairs) {
  queue.push_back(std::move(pairs));
  if (queue.size() == 1) Execute(queue.front());
}

void TrackedManager::DropWaiting() {
  // The front stays because its answer will pop it. An empty queue must stay empty, since
  // resize(1) would insert a blank batch that nothing sends.
  if (!queue.empty()) queue.resize(1);
}

void TrackedManager::Execute(const TrackedItem& item) {
  Quorin::Debugger::Warm("TrackedItem Executed.");
  Networking::NetworkRequestData document;
  for (const auto& [id, value] : item) document.AddNumber(id, value);
  Networking::NetworkManager::Instance->SaveTrackedData(
      document,
      {this, [this](const Networking::INetworkResponse& response) {
         if (response.HasErrors)
           Quorin::Debugger::Error("Failed to save player tracked data. " + response.ErrorMessage());
         // Runs after a failure too, so a failed batch is logged and dropped rather than blocking
         // the queue.
         OnExecuted();
       }});
}

void TrackedManager::OnExecuted() {
  queue.pop_front();
  if (!queue.empty()) Execute(queue.front());
}

void TrackedManager::SendTheRest() {
  // The level and the experience reach the backend only through this queue.
  for (std::size_t i = 1; i < queue.size(); ++i) Execute(queue[i]);
}
