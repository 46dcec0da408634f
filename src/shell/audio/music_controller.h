#pragma once

#include "engine/audio/audio_source.h"

/// Plays the background music, with fades.
class MusicController final : public engine::Component {
 public:
  static inline Ref<MusicController> Instance;

  void Mute(bool on) { myAS->SetMuted(on); }
  bool GetMuteState() const { return myAS->Muted(); }
  /// Sets the volume as a share of the one that the scene gives.
  void ChangeVolume(float newPercentage) { myAS->SetVolume(normalVolume * newPercentage); }

  const engine::Sound& GetCurrentMusicClip() const { return myAS->Clip(); }
  /// Switches at once, at the present volume.
  void ChangeMusic(const engine::Sound& clip);
  /// Without `fadeIn` the new track plays at full volume.
  void PlayTrack(const engine::Sound& track, bool fadeIn, bool previousTrackFadeOut);
  /// With `fade` the track goes on, silently.
  void StopTheMusic(bool fade);

 private:
  void Awake() override;
  Sequence ChangingTrack(engine::Sound track, bool fadeIn, bool previousTrackFadeOut);
  void FadeTo(float target);

  Field<engine::AudioSource> myAS{this, "myAS"};
  Setting<engine::Sound> curTrack{this, "curTrack"};
  float normalVolume = 1;
  SequenceHandle playingTrackEnum, volumeChangeEnum;
};
