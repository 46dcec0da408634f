/*
 * Polls the backend for the settings document until an answer carries both reward entries, then
 * keeps that answer for Document to serve. GetOnlineSettings starts a Fetch sequence, which awaits
 * one AskOnce at a time. Consider decides whether an answer is stored, and a stored answer ends
 * the loop.
 */
#include "backend/online_game_settings.h"

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/time.h"
#include "shell/foundations/debugger.h"

namespace {
const engine::Registration<OnlineGameSettings> kRegistration("OnlineGameSettings");
}

Networking::NetworkData OnlineGameSettings::Document() {
  // ScriptData is dereferenced unchecked because Consider has already read through it before
  // storing the answer.
  return Instance && Instance->settingsResponse ? *Instance->settingsResponse->ScriptData
                                                : Networking::NetworkData();
}

void OnlineGameSettings::GetOnlineSettings(Networking::ResponseCallback callback) {
  Run(Fetch(std::move(callback)));
}

engine::Sequence OnlineGameSettings::Fetch(Networking::ResponseCallback callback) {
  // Starting at the full interval sends the first request after one frame instead of five seconds.
  float waited = REQUEST_INTERVAL;
  while (!settingsResponse) {
    co_await engine::NextFrame();
    waited += engine::Time::Delta();
    if (waited < REQUEST_INTERVAL) continue;
    waited = 0;
    co_await AskOnce();
  }
  callback(*settingsResponse);
}

engine::Sequence OnlineGameSettings::AskOnce() {
  const engine::Object thisRequest;
  std::optional<Networking::INetworkResponse> answer;
  Networking::NetworkManager::Instance->GetOnlineSettings(
      {thisRequest, [&](const Networking::INetworkResponse& response) { answer = response; }});
  while (!answer) co_await engine::NextFrame();
  Consider(*answer);
}

void OnlineGameSettings::Consider(const Networking::INetworkResponse& response) {
  if (response.HasErrors) {
    Quorin::Debugger::Error("Failed to fetch game settings. " + response.ErrorMessage());
  } else if (response.ScriptData->GetData("todayRewards") &&
             response.ScriptData->GetDataList("dailyLoginRewards")) {
    settingsResponse = response;
  }
}
