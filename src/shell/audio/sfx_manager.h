#pragma once

#include "engine/audio/audio_source.h"

/// Plays the sound effects on a pool of sources, each in turn.
class SFXManager final : public engine::Component {
 public:
  static inline Ref<SFXManager> Instance;

  /// Cuts off whatever the next source is still playing. No clip plays nothing.
  void PlayClip(const engine::Sound& clip, float volume);
  /// Also silences the buttons and popups.
  void Mute(bool muteMe);

  bool Muted = false;

 private:
  void Awake() override;

  Fields<engine::AudioSource> Sources{this, "Sources"};
  OptionalField<engine::AudioSource> interfaceSource{this, "interfaceSource"};
  Setting<bool> dontDestroyOnLoad{this, "dontDestroyOnLoad"};
  int curAS = 0;
};
