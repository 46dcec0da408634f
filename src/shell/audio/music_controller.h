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

  /// The clip on the source, or the one that a track change under way is about to put there.
  const engine::Sound& GetCurrentMusicClip() const;
  /// Switches at once, without a fade, and ends a track change or fade under way.
  void ChangeMusic(const engine::Sound& clip);
  /// Without `fadeIn` the new track plays at full volume.
  void PlayTrack(const engine::Sound& track, bool fadeIn, bool previousTrackFadeOut);
  /// With `fade` the track goes on, silently.
  void StopTheMusic(bool fade);

 private:
  void Awake() override;
  void PutOn(const engine::Sound& clip);
  Sequence ChangingTrack(engine::Sound track, bool fadeIn, bool previousTrackFadeOut);
  void FadeTo(float target);

  Field<engine::AudioSource> myAS{this, "myAS"};
  Setting<engine::Sound> curTrack{this, "curTrack"};
  float normalVolume = 1;
  engine::Sound nextTrack;
  SequenceHandle playingTrackEnum, volumeChangeEnum;
};
