#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/results.h"
#include "engine/scene/component.h"
#include "events/progress/event_progress.h"

/// Builds and sends event progress documents. Saves go through the backend's durable outbox, so one made in
/// a frame survives a kill and is applied once.
class SendEventData final : public engine::Component {
 public:
  static inline Ref<SendEventData> Instance;

  /// Raised each time a clicker tap's document is built.
  static inline engine::Event<> UiTriggered;

  /// The last clicker copy built.
  ClickerUserData clickerGameUserData;
  /// The pending progress document.
  std::optional<Networking::NetworkRequestData> data;

  /// Records an opened tile: takes one tool from `userProgress`, appends `id` to its tiles, and makes the
  /// pending clicker document. `maxRound` is the clicker's number of rounds; a round at or past it is
  /// written as 0.
  void SaveClickerEventData(int id, ClickerUserData& userProgress, int maxRound);
  /// Sends the pending document to the event that was opened last.
  void SendDataToServer();
  /// Sends `document` to `eventID`; `answered` hears the outcome. Sets the manager's `sentData` when
  /// answered.
  void SendDataToServer(const Networking::NetworkRequestData& document, const std::string& eventID,
                        engine::Callback<const Networking::INetworkResponse&> answered = {});
  /// Hands the bought clicker tools still owed to `eventID`'s stored progress: fetches it, adds them and
  /// saves it whole, naming their purchases so that a save whose answer was lost cannot add them twice.
  /// `done` hears whether they were delivered; on a failed fetch or save they stay owed.
  void GetAndSendClickerEventData(const std::string& eventID, std::function<void(bool delivered)> done);

 private:
  void Awake() override;
};

/// Fetches an event's progress document. `answered` gets nothing on a failed call.
void FetchEventProgress(const std::string& eventID, engine::Owner owner,
                        std::function<void(std::optional<Networking::NetworkData>)> answered);
