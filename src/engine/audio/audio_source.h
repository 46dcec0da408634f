#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays sounds at one volume. It is silent while the game is minimised.
class AudioSource final : public Component {
 public:
  /// Raised for every sound that is started aloud, with or without a sound device.
  static inline Event<const Sound&> OnPlayed;

  /// Plays a button's or a screen's sound on the source that the scene marks `interface="true"`.
  static void PlayInterfaceSound(const Sound& sound);

  const Sound& Clip() const { return clip; }
  void SetClip(const Sound& sound) { clip = sound; }
  /// Starts the clip anew, in a loop if the scene says so.
  void Play();
  /// Plays a sound on top of whatever is playing.
  void PlayOneShot(const Sound& sound, float gain = 1);
  void Stop();
  /// True from Play until Stop, for a looping source.
  bool IsLooping() const { return looping; }

  float Volume() const { return volume; }
  void SetVolume(float value);
  bool Muted() const { return muted; }
  void SetMuted(bool value);

 private:
  void Awake() override;
  void OnDestroy() override { Stop(); }
  float AudibleVolume() const { return muted || paused ? 0 : *volume; }
  void Send(const Sound& sound, float gain, bool inLoop);

  static inline Ref<AudioSource> interfaceSource;

  Setting<Sound> clip{this, "clip"};
  Setting<float> volume{this, "volume", 1};
  Setting<bool> loop{this, "loop"};
  Setting<bool> autoplay{this, "autoplay"};
  Setting<bool> isInterface{this, "interface"};
  bool muted = false, paused = false, looping = false;
};

}  // namespace engine
