#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// The sound device. It is opened and fed on a thread of its own, so no frame waits for a file; it opens once
/// the window shows its first frame, and then plays what was asked for before. With no device, or no
/// Mixer among the services, the game runs silent.
class Mixer {
 public:
  /// Tells one audio source's sounds from another's.
  using Voice = const void*;

  /// The looping sound: its file and the volume that it plays at.
  struct Track {
    std::string path;
    float volume = 0;
  };

  /// With `withDevice` off the mixer opens no device and plays nothing, yet keeps track of what it was
  /// asked to play, for a game without a window.
  explicit Mixer(bool withDevice = true);
  ~Mixer();

  /// A looping sound is streamed, and only one loops at a time.
  void Play(Voice voice, const std::string& path, float volume, float gain, bool loop);
  void SetVolume(Voice voice, float volume);
  void Stop(Voice voice);

  /// The music that plays now; none when it was stopped, or when the device could not read its file. A
  /// muted or faded-out track is there at volume 0.
  std::optional<Track> Music() const;

 private:
  struct Device;
  struct Playing;
  std::unique_ptr<Device> device;
  std::shared_ptr<Playing> playing;
};

}  // namespace engine
