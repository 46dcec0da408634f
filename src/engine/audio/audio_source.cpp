/*
 * Passes a component's play, stop and volume requests to the mixer, with the component's own
 * address as the voice. Muting and pausing leave `volume` as it was set and change just what
 * AudibleVolume sends, so the old level returns afterwards. Without a mixer the state is still
 * kept and OnPlayed still raised.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/loading/registration.h"
#include "engine/system/application.h"
#include "engine/system/services.h"

namespace engine {
namespace {

const Registration<AudioSource> kRegistration("AudioSource",
                                              {{"Play", &AudioSource::Play}, {"Stop", &AudioSource::Stop}});

}  // namespace

void AudioSource::Awake() {
  if (isInterface && !interfaceSource) interfaceSource = this;
  Application::OnPause.Subscribe(this, [this](bool isPaused) {
    paused = isPaused;
    SetVolume(volume);
  });
  if (autoplay) Play();
}

void AudioSource::PlayInterfaceSound(const Sound& sound) {
  if (interfaceSource) interfaceSource->PlayOneShot(sound);
}

void AudioSource::Play() {
  // Halts this source's one-shots too, since the mixer stops by voice.
  Stop();
  looping = loop && *clip;
  Send(clip, 1, loop);
}

void AudioSource::PlayOneShot(const Sound& sound, float gain) { Send(sound, gain, false); }

void AudioSource::Send(const Sound& sound, float gain, bool inLoop) {
  // A muted loop still starts, at volume 0, so that unmuting brings it in; a muted one-shot is
  // dropped.
  if (!sound || (muted && !inLoop)) return;
  if (auto* mixer = Services::TryGet<Mixer>()) mixer->Play(this, sound.Path(), AudibleVolume(), gain, inLoop);
  if (!muted) OnPlayed.Raise(sound);
}

void AudioSource::Stop() {
  looping = false;
  if (auto* mixer = Services::TryGet<Mixer>()) mixer->Stop(this);
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  if (auto* mixer = Services::TryGet<Mixer>()) mixer->SetVolume(this, AudibleVolume());
}

void AudioSource::SetMuted(bool value) {
  muted = value;
  SetVolume(volume);
}

}  // namespace engine
