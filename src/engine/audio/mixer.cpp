/*
 * Plays one looping music track and up to 16 one-shot sounds through SDL_mixer, which is loaded at
 * run time. Mixer's methods note the requested music under a lock at once and hand the rest to
 * WhenOpen, whose jobs run on the device's own worker thread. Until the window opens they wait in
 * a list; StartOpening then queues the opening of the device, followed by that list. Without a
 * working device the jobs do nothing, yet Music still answers.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/graphics/geometry.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/shared_library.h"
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

/// The sound library's functions. The library is opened on the sound thread, beside the first frame.
struct SoundLibrary {
  SoundLibrary() {
    file.Bind(openAudio, "Mix_OpenAudio");
    file.Bind(closeAudio, "Mix_CloseAudio");
    file.Bind(allocateChannels, "Mix_AllocateChannels");
    file.Bind(groupAvailable, "Mix_GroupAvailable");
    file.Bind(loadWav, "Mix_LoadWAV");
    file.Bind(freeChunk, "Mix_FreeChunk");
    file.Bind(playChannel, "Mix_PlayChannel");
    file.Bind(haltChannel, "Mix_HaltChannel");
    file.Bind(volume, "Mix_Volume");
    file.Bind(loadMusic, "Mix_LoadMUS");
    file.Bind(freeMusic, "Mix_FreeMusic");
    file.Bind(playMusic, "Mix_PlayMusic");
    file.Bind(haltMusic, "Mix_HaltMusic");
    file.Bind(volumeMusic, "Mix_VolumeMusic");
  }

  static const SoundLibrary& Get() {
    static const SoundLibrary opened;
    return opened;
  }

  SharedLibrary file{"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
  decltype(&Mix_LoadWAV) loadWav = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_LoadMUS) loadMusic = nullptr;
  decltype(&Mix_FreeMusic) freeMusic = nullptr;
  decltype(&Mix_PlayMusic) playMusic = nullptr;
  decltype(&Mix_HaltMusic) haltMusic = nullptr;
  decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
};

}  // namespace

/// What the music voice was last asked to play. The sound thread forgets a file that it cannot read.
struct Mixer::Playing {
  void Forget(const std::string& path) {
    const std::scoped_lock held(lock);
    // A later request may have replaced the track by the time a file fails to load, and that one
    // must stay.
    if (track && track->path == path) track.reset();
  }

  mutable std::mutex lock;
  Voice voice = nullptr;
  std::optional<Track> track;
};

struct Mixer::Device {
  struct Channel {
    Voice voice = nullptr;
    float gain = 1;
    std::shared_ptr<Mix_Chunk> chunk;
  };

  void Open() {
    if (!MayHaveSound()) return Log::Info("There is no sound device; the game runs silent.");
    const SoundLibrary& library = SoundLibrary::Get();
    if (!library.file.Usable())
      return Log::Warning("The sound library cannot be used, so the game runs silent: " +
                          library.file.Error());
    mix = &library;
    // Remains false after any failure, and WhenOpen's jobs test it before they touch `mix`.
    open = mix->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (open)
      mix->allocateChannels(kChannels);
    else
      Log::Info("There is no sound device; the game runs silent.");
  }

  void Close() {
    if (!open) return;
    mix->haltChannel(-1);
    // The channels share ownership of their chunks with the store, so both must let go before the
    // audio closes; otherwise the members' destructors would free sounds and music after SDL_mixer
    // has shut down.
    channels = {};
    chunks.clear();
    music.reset();
    mix->closeAudio();
  }

  void Loop(Voice voice, const std::string& path, float volume, Playing& playing) {
    music.reset(mix->loadMusic(path.c_str()), mix->freeMusic);
    musicVoice = voice;
    mix->volumeMusic(Level(volume));
    if (music && mix->playMusic(music.get(), -1) == 0) return;
    Log::Warning("The music " + path + " cannot be played: " + SDL_GetError());
    playing.Forget(path);
  }

  void PlayOnce(Voice voice, const std::string& path, float volume, float gain) {
    // The 17th different file empties the whole store. Sounds still playing survive, because their
    // channels hold the chunks too.
    if (chunks.size() >= kKeptChunks && !chunks.contains(path)) chunks.clear();
    std::shared_ptr<Mix_Chunk>& chunk = chunks[path];
    // A failed load leaves an empty entry, so the next request tries the file again.
    if (!chunk) chunk.reset(mix->loadWav(path.c_str()), mix->freeChunk);
    // With all 16 channels busy the result is -1, and the new sound is dropped instead of cutting
    // another short.
    const int free = mix->groupAvailable(-1);
    if (!chunk || free < 0) return;
    // The gain is kept because a later change of volume has to apply it again: volume 0.5 with
    // gain 0.5 gives level 32 of 128, and raising the volume to 1 gives 64.
    channels.at(free) = {voice, gain, chunk};
    mix->volume(free, Level(volume * gain));
    mix->playChannel(free, chunk.get(), 0);
  }

  /// With no volume, stops the voice.
  void Change(Voice voice, std::optional<float> volume) {
    // Music that another voice has since replaced is left alone, because `musicVoice` names the
    // latest one.
    if (voice == musicVoice) volume ? mix->volumeMusic(Level(*volume)) : mix->haltMusic();
    for (int i = 0; i < kChannels; ++i) {
      if (channels.at(i).voice == voice)
        volume ? mix->volume(i, Level(*volume * channels.at(i).gain)) : mix->haltChannel(i);
    }
  }

  void WhenOpen(std::function<void()> job) {
    if (!withDevice) return;
    // `open` is read when the job runs, not here, because the sound thread sets it in Open.
    auto ifOpen = [this, job = std::move(job)] {
      if (open) job();
    };
    if (waiting)
      waiting->emplace_back(std::move(ifOpen));
    else
      thread.Add(std::move(ifOpen));
  }

  /// Main thread: opens the device, then plays what was asked for meanwhile.
  void StartOpening() {
    // Opening must be queued first, so that the waiting jobs find the device open. With `waiting`
    // reset, later requests go straight to the thread, behind them.
    thread.Add([this] { Open(); });
    std::vector<std::function<void()>> asked = std::move(*waiting);
    waiting.reset();
    for (auto& job : asked) thread.Add(std::move(job));
  }

  const SoundLibrary* mix = nullptr;
  bool withDevice = true, open = false;
  std::array<Channel, kChannels> channels;
  std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks;
  std::shared_ptr<Mix_Music> music;
  Voice musicVoice = nullptr;
  /// What was asked for before the device began to open; only the main thread touches it.
  std::optional<std::vector<std::function<void()>>> waiting{std::in_place};
  Object scope;
  // Declared last and so destroyed first, while the members that its jobs use still exist.
  Worker thread;
};

Mixer::Mixer(bool withDevice) : device(std::make_unique<Device>()), playing(std::make_shared<Playing>()) {
  device->withDevice = withDevice;
  if (!withDevice) return;
  // Loading the sound library beside the first frame would slow it down, and hold up the threads that the
  // game starts meanwhile.
  Application::OnWindowOpen.Subscribe(&device->scope, [this] {
    // Unsubscribed first, because StartOpening gives up `waiting` and must not run twice.
    Application::OnWindowOpen.Unsubscribe(&device->scope);
    device->StartOpening();
  });
}

Mixer::~Mixer() {
  // Closing runs on the thread that uses the device, behind the jobs already queued; the wait
  // keeps `device` alive until it is done.
  device->thread.Add([this] { device->Close(); });
  device->thread.WaitUntilIdle();
}

void Mixer::Play(Voice voice, const std::string& path, float volume, float gain, bool loop) {
  if (loop) {
    // Noted at once, before the device plays it, so Music answers right away, even when the game
    // runs silent.
    const std::scoped_lock held(playing->lock);
    playing->voice = voice;
    playing->track = Track{path, volume};
  }
  // The job holds copies, since it may run after the caller's `path` is gone.
  device->WhenOpen([=, this, playing = playing] {
    loop ? device->Loop(voice, path, volume, *playing) : device->PlayOnce(voice, path, volume, gain);
  });
}

void Mixer::SetVolume(Voice voice, float volume) {
  {
    const std::scoped_lock held(playing->lock);
    if (voice == playing->voice && playing->track) playing->track->volume = volume;
  }
  device->WhenOpen([=, this] { device->Change(voice, volume); });
}

void Mixer::Stop(Voice voice) {
  {
    const std::scoped_lock held(playing->lock);
    // A voice whose music has been replaced by another's must not clear the newer track.
    if (voice == playing->voice) playing->track.reset();
  }
  device->WhenOpen([=, this] { device->Change(voice, std::nullopt); });
}

std::optional<Mixer::Track> Mixer::Music() const {
  const std::scoped_lock held(playing->lock);
  return playing->track;
}

}  // namespace engine
