/*
 * Runs a timed sheet in place of a video and reports how it ended. `Play` starts one sequence and
 * keeps its handle, which is what `IsPlaying` asks; the sequence counts the time, hides the sheet,
 * waits until it is gone and only then calls back.
 */
#include "platform/videos/placeholder_video_sheet.h"

#include <cmath>

#include "engine/loading/registration.h"
#include "engine/system/time.h"

namespace platform {

const engine::Registration<PlaceholderVideoSheet> kRegistration("PlaceholderVideoSheet");

void PlaceholderVideoSheet::Play(engine::Callback<> onWatched, engine::Callback<> onHidden) {
  playing = Run(Playing(std::move(onWatched), std::move(onHidden)));
}

engine::Sequence PlaceholderVideoSheet::Playing(engine::Callback<> onWatched, engine::Callback<> onHidden) {
  videoSheet->Show();
  // Closing early simply hides the sheet.
  for (float elapsed = 0; videoSheet->Visible() && elapsed < *length; elapsed += engine::Time::Delta()) {
    videoProgress->SetFillAmount(elapsed / *length);
    videoSecondsLeft->SetNumber(std::lround(std::ceil(*length - elapsed)));
    co_await engine::NextFrame();
  }
  // This must be read before `Hide`, which would make every video look closed early.
  const bool watched = videoSheet->Visible();
  videoSheet->Hide();
  co_await engine::WaitUntil([this] { return !videoSheet->IsActive(); });
  if (watched) onWatched();
  onHidden();
}

void PlaceholderVideoSheet::ShowStatus(const std::string& status) {
  videoStatus->SetText(status);
  videoStatusSheet->Show();
}

}  // namespace platform
