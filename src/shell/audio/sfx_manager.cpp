/*
 * Plays effects by stepping through a pool of sources, and keeps the first manager to awake: a
 * later one destroys its own node.
 */
#include "shell/audio/sfx_manager.h"

#include "engine/loading/registration.h"

const engine::Registration<SFXManager> kRegistration("SFXManager");

void SFXManager::Awake() {
  if (Instance) return GetNode().Destroy();
  Instance = this;
  if (dontDestroyOnLoad) GetNode().KeepAcrossLoads();
}

void SFXManager::PlayClip(const engine::Sound& clip, float volume) {
  if (!clip) return;
  engine::AudioSource& source = *Sources[curAS];
  source.SetVolume(volume);
  source.SetClip(clip);
  source.Play();
  // With three sources the index runs 0, 1, 2, 0, so the third effect after this one takes its
  // source back.
  curAS = (curAS + 1) % Sources.Count();
}

void SFXManager::Mute(bool muteMe) {
  for (const auto& source : Sources) source->SetMuted(muteMe);
  if (interfaceSource) interfaceSource->SetMuted(muteMe);
  Muted = muteMe;
}
