#pragma once

#include <memory>
#include <string>

namespace engine {

/// The sound device. It is opened and fed on a thread of its own, so no frame waits for a file; it opens once
/// the window shows its first frame, and then plays what was asked for before. With no device, or no
/// Mixer among the services, the game runs silent.
class Mixer {
 public:
  /// Tells one audio source's sounds from another's.
  using Voice = const void*;

  Mixer();
  ~Mixer();

  /// A looping sound is streamed, and only one loops at a time.
  void Play(Voice voice, const std::string& path, float volume, float gain, bool loop);
  void SetVolume(Voice voice, float volume);
  void Stop(Voice voice);

 private:
  struct Device;
  std::unique_ptr<Device> device;
};

}  // namespace engine
