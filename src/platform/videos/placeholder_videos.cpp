/*
 * Imitates a video service: requests are answered through the main queue, never inside the call
 * itself, and the sheet's callbacks become the reward and hidden events. `loaded` links the steps:
 * `FinishLoading` sets it and `Show` uses it up.
 */
#include "platform/videos/placeholder_videos.h"

#include <fmt/core.h>

#include "engine/system/config.h"
#include "engine/system/main_queue.h"
#include "platform/analytics/analytics.h"
#include "platform/videos/placeholder_video_sheet.h"

namespace platform {
namespace {

constexpr auto kService = AnalyticsService::Videos;

// The sheet sets `Instance` only when it awakes, so until then nothing counts as showing.
bool IsShowing() { return PlaceholderVideoSheet::Instance && PlaceholderVideoSheet::Instance->IsPlaying(); }

}  // namespace

void PlaceholderVideos::Initialize(const std::string& /*sdkKey*/) {
  engine::MainQueue::Post(engine::Callback<>(this, [this] { OnInitialized.Raise(); }));
}

void PlaceholderVideos::Load(const std::string& /*adUnit*/) {
  engine::MainQueue::Post(engine::Callback<>(this, &PlaceholderVideos::FinishLoading));
}

void PlaceholderVideos::FinishLoading() {
  // While a video shows, the request is posted again and again until the sheet is free. The ad
  // unit is ignored, so an empty one will do.
  if (IsShowing()) return Load({});
  // The setting is read when the load finishes, so a change made while it waited still counts.
  loaded = engine::Config::Flag("/videos/available");
  (loaded ? OnLoaded : OnLoadFailed).Raise();
}

void PlaceholderVideos::Show(const std::string& /*adUnit*/) {
  // One load is good for one show. A second call before the next successful load returns here and
  // raises no event.
  if (!std::exchange(loaded, false)) return;
  PlaceholderVideoSheet::Instance->Play({this, [this] { OnRewardReceived.Raise(); }},
                                        {this, [this] { OnHidden.Raise(); }});
}

void PlaceholderVideos::SetUserConsent(bool given) {
  consent = given ? "given" : "refused";
  analytics.Set(kService, "consent", consent);
}

void PlaceholderVideos::SetDataProcessing(const DataProcessing& limits) {
  // The country and the state come first, then one "on" entry for each option; with no options,
  // only those two are sent.
  AnalyticsValues values = {{"country", limits.country}, {"state", limits.state}};
  for (const std::string& option : limits.options) values.emplace_back(option, "on");
  analytics.Send(kService, {"setting", "dataProcessing", values});
}

void PlaceholderVideos::ShowDebugger() {
  PlaceholderVideoSheet::Instance->ShowStatus(fmt::format("loaded = {}\nconsent = {}", loaded, consent));
}

}  // namespace platform
