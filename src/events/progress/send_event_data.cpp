/*
 * Turns clicker progress into documents, hands them to NetworkManager and logs the answers. A tap
 * goes through SaveClickerEventData, which leaves its document in `data` for a later
 * SendDataToServer() to post to the event EventsManager names. Bought tools take a longer path:
 * the stored progress is fetched, the owed tools are applied to it, the whole document is saved,
 * and a good answer marks the purchases as delivered. Both paths write `data`, so the latest
 * document replaces the one before it.
 */
#include "events/progress/send_event_data.h"

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "events/clicker/clicker_tools.h"
#include "events/events_manager.h"
#include "shell/foundations/debugger.h"

using Networking::INetworkResponse;
using Networking::NetworkData;
using Networking::NetworkRequestData;

namespace {

const engine::Registration<SendEventData> kRegistration("SendEventData");

void LogSave(const INetworkResponse& answer) {
  if (answer.HasErrors) {
    Quorin::Debugger::Error("Failed to save user event progress. " + answer.ErrorMessage());
  } else {
    Quorin::Debugger::Success("saved user event data progress.");
  }
}

}  // namespace

// The main scene's one serves every event scene; one that an event scene brings does not replace it.
void SendEventData::Awake() {
  if (!Instance) Instance = this;
}

// Changes the caller's progress in place, so the scene and the document agree. The caller makes
// sure that a tool is left and that the tile is still closed; neither is checked here.
void SendEventData::SaveClickerEventData(int id, ClickerUserData& userProgress, int maxRound) {
  userProgress.tool -= 1;
  userProgress.tiles.push_back(id);
  clickerGameUserData = userProgress;
  // Wraps the copy alone: with `maxRound` 5, a caller at round 5 keeps its 5 while the document
  // says 0.
  if (userProgress.round >= maxRound) clickerGameUserData.round = 0;
  data = clickerGameUserData.ToDocument();
  engine::Log::Info("-- SaveEventData :" + std::to_string(clickerGameUserData.tool));
  UiTriggered.Raise();
}

void SendEventData::SendDataToServer() {
  if (!data || data->JSON().empty()) return;
  const std::string& eventID = Quorin::Event::EventsManager::Instance->CalledEventID();
  engine::Log::Info("EventID : " + eventID + "    Dat : " + data->JSON());
  Networking::NetworkManager::Instance->SaveEventData(eventID, *data, {this, LogSave});
}

void SendEventData::SendDataToServer(const NetworkRequestData& document, const std::string& eventID,
                                     engine::Callback<const INetworkResponse&> answered) {
  // The manager outlives every event scene, so the flag is set even when this component has gone.
  Networking::NetworkManager::Instance->SaveEventData(
      eventID, document, {Quorin::Event::EventsManager::Instance, [answered](const INetworkResponse& answer) {
                            // The flag is set after a failed save too, and before `answered` runs,
                            // so that callback already finds it set.
                            LogSave(answer);
                            Quorin::Event::EventsManager::Instance->DataSent();
                            answered(answer);
                          }});
}

void SendEventData::GetAndSendClickerEventData(const std::string& eventID,
                                               std::function<void(bool delivered)> done) {
  FetchEventProgress(eventID, this, [this, eventID, done](std::optional<NetworkData> answer) {
    // An unreadable document ends like a failed fetch. The save below writes the whole progress,
    // so starting from a default one would wipe the stored round and tiles.
    std::optional<ClickerUserData> progress = answer ? ClickerUserData::FromDocument(*answer) : std::nullopt;
    if (!progress) {
      engine::Log::Warning("The bought tools stay owed until the clicker's progress can be fetched.");
      return done(false);
    }
    engine::Log::Info("EventTool : " + std::to_string(progress->tool));
    const int eventToolCount = ClickerTools::Owed();
    const std::vector<std::string> carried = ClickerTools::ApplyOwed(*progress);
    engine::Log::Info("EventTool2 : " + std::to_string(eventToolCount));
    data = progress->ToDocument();
    // Copied because a tap may replace `data` before the answer comes.
    const std::string saved = data->JSON();
    SendDataToServer(*data, eventID,
                     {this, [carried, saved, done](const INetworkResponse& answer) {
                        if (answer.HasErrors) return done(false);
                        Quorin::Debugger::Success("event saved user event data progress. : " + saved);
                        // `carried` was fixed before the save, so a purchase made while waiting is
                        // not in it.
                        ClickerTools::Delivered(carried);
                        done(true);
                      }});
  });
}

void FetchEventProgress(const std::string& eventID, engine::Owner owner,
                        std::function<void(std::optional<NetworkData>)> answered) {
  Networking::NetworkManager::Instance->GetEventData(
      eventID, {owner, [answered](const INetworkResponse& answer) {
                  // An answer without errors but without a document counts as failed too.
                  if (answer.HasErrors || !answer.ScriptData) {
                    Quorin::Debugger::Error("Failed to fetch event progress. " + answer.ErrorMessage());
                    return answered(std::nullopt);
                  }
                  engine::Log::Info("Response json : " + answer.FunctionResult);
                  answered(*answer.ScriptData);
                }});
}
