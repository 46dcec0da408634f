/*
 * Switches clips on a single audio source and fades its volume, with one sequence for a track
 * change and another for the fade. A track change may fade the old track out, waits for that fade
 * to end, then puts the new track on and may fade it in. The two sequence handles are shared
 * state: they show what is under way and let a direct switch stop it.
 */
#include "shell/audio/music_controller.h"

#include <cmath>

#include "engine/loading/registration.h"

namespace {

const engine::Registration<MusicController> kRegistration("MusicController");
constexpr float kFadeSeconds = 1;
constexpr float kFadedInVolume = 0.4F;

}  // namespace

void MusicController::Awake() {
  Instance = this;
  normalVolume = myAS->Volume();
  if (*curTrack) PutOn(curTrack);
}

const engine::Sound& MusicController::GetCurrentMusicClip() const {
  return playingTrackEnum.IsRunning() ? nextTrack : myAS->Clip();
}

void MusicController::ChangeMusic(const engine::Sound& clip) {
  // A change under way would fade the new clip out, or put its own track on after it.
  playingTrackEnum.Stop();
  // A fade stopped halfway leaves the volume wherever it had got to, so the scene's own volume is
  // put back.
  if (volumeChangeEnum.IsRunning()) {
    volumeChangeEnum.Stop();
    myAS->SetVolume(normalVolume);
  }
  PutOn(clip);
}

void MusicController::PutOn(const engine::Sound& clip) {
  myAS->SetClip(clip);
  myAS->Play();
}

void MusicController::PlayTrack(const engine::Sound& track, bool fadeIn, bool previousTrackFadeOut) {
  // Set before the sequence starts, because GetCurrentMusicClip answers with it while the old clip
  // is still on the source.
  nextTrack = track;
  playingTrackEnum = Run(ChangingTrack(track, fadeIn, previousTrackFadeOut));
}

engine::Sequence MusicController::ChangingTrack(engine::Sound track, bool fadeIn, bool previousTrackFadeOut) {
  if (previousTrackFadeOut && myAS->IsLooping()) {
    FadeTo(0);
    co_await engine::WaitUntil([this] { return !volumeChangeEnum.IsRunning(); });
  }
  myAS->SetVolume(fadeIn ? 0 : 1);
  PutOn(track);
  if (fadeIn) FadeTo(kFadedInVolume);
}

void MusicController::StopTheMusic(bool fade) {
  if (fade) return FadeTo(0);
  myAS->Stop();
}

void MusicController::FadeTo(float target) {
  // The starting volume is captured once; from 0.8 to 0.4, a t of 0.5 gives 0.6.
  const auto step = [this, from = myAS->Volume(), target](float t) {
    myAS->SetVolume(std::lerp(from, target, t));
  };
  volumeChangeEnum = Run(engine::Animate(kFadeSeconds, step));
}
