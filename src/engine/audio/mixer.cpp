#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

#include "engine/graphics/geometry.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/worker.h"

namespace engine {
namespace {

constexpr int kChannels = 16;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr size_t kKeptChunks = 16;

/// Asked first, because looking for a device where there is none fills the terminal with the driver's
/// complaints.
bool MayHaveSound() {
  return Files::Exists("/dev/snd") || SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER") ||
         SDL_getenv("XDG_RUNTIME_DIR");
}

int Level(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

struct Mixer::Device {
  struct Channel {
    Voice voice = nullptr;
    float gain = 1;
    std::shared_ptr<Mix_Chunk> chunk;
  };

  void Open() {
    open = MayHaveSound() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (open)
      Mix_AllocateChannels(kChannels);
    else
      Log::Info("There is no sound device; the game runs silent.");
  }

  void Close() {
    if (!open) return;
    Mix_HaltChannel(-1);
    channels = {};
    chunks.clear();
    music.reset();
    Mix_CloseAudio();
  }

  void Loop(Voice voice, const std::string& path, float volume) {
    music.reset(Mix_LoadMUS(path.c_str()), &Mix_FreeMusic);
    musicVoice = voice;
    Mix_VolumeMusic(Level(volume));
    if (music) Mix_PlayMusic(music.get(), -1);
  }

  void PlayOnce(Voice voice, const std::string& path, float volume, float gain) {
    if (chunks.size() >= kKeptChunks && !chunks.contains(path)) chunks.clear();
    std::shared_ptr<Mix_Chunk>& chunk = chunks[path];
    if (!chunk) chunk.reset(Mix_LoadWAV(path.c_str()), &Mix_FreeChunk);
    const int free = Mix_GroupAvailable(-1);
    if (!chunk || free < 0) return;
    channels.at(free) = {voice, gain, chunk};
    Mix_Volume(free, Level(volume * gain));
    Mix_PlayChannel(free, chunk.get(), 0);
  }

  /// With no volume, stops the voice.
  void Change(Voice voice, std::optional<float> volume) {
    if (voice == musicVoice) volume ? Mix_VolumeMusic(Level(*volume)) : Mix_HaltMusic();
    for (int i = 0; i < kChannels; ++i) {
      if (channels.at(i).voice == voice)
        volume ? Mix_Volume(i, Level(*volume * channels.at(i).gain)) : Mix_HaltChannel(i);
    }
  }

  void WhenOpen(std::function<void()> job) {
    thread.Add([this, job = std::move(job)] {
      if (open) job();
    });
  }

  bool open = false;
  std::array<Channel, kChannels> channels;
  std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks;
  std::shared_ptr<Mix_Music> music;
  Voice musicVoice = nullptr;
  Worker thread;
};

Mixer::Mixer() : device(std::make_unique<Device>()) {
  device->thread.Add([this] { device->Open(); });
}

Mixer::~Mixer() {
  device->thread.Add([this] { device->Close(); });
  device->thread.WaitUntilIdle();
}

void Mixer::Play(Voice voice, const std::string& path, float volume, float gain, bool loop) {
  device->WhenOpen(
      [=, this] { loop ? device->Loop(voice, path, volume) : device->PlayOnce(voice, path, volume, gain); });
}

void Mixer::SetVolume(Voice voice, float volume) {
  device->WhenOpen([=, this] { device->Change(voice, volume); });
}

void Mixer::Stop(Voice voice) {
  device->WhenOpen([=, this] { device->Change(voice, std::nullopt); });
}

}  // namespace engine
