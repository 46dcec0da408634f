/*
 * Chooses a clip by the announcer setting, by number or at random, and hands it to the SFXManager,
 * which does the playing. The setting is read at each call, so a change of voice applies from the
 * next call on.
 */
#include "shell/audio/sfx_storage.h"

#include "engine/loading/registration.h"
#include "engine/system/random.h"
#include "shell/audio/sfx_manager.h"
#include "shell/settings/settings_manager.h"

namespace {

const engine::Registration<SFXStorage> kRegistration("SFXStorage");
constexpr int kHighestNumber = 75;

// Any setting other than 0 selects the second voice.
bool IsFirstVoice() { return SettingsManager::Instance->GetCurrentAnnouncer() == 0; }

}  // namespace

void SFXStorage::PlayBingoNumber(int number) {
  // An online round's calls come from another player.
  if (number < 1 || number > kHighestNumber) return;
  // The number is appended without padding: a prefix of "voice_" and the number 7 look up
  // "voice_7".
  Play(engine::Sound::Named((IsFirstVoice() ? *announcer1Numbers : *announcer2Numbers) +
                            std::to_string(number)));
}

void SFXStorage::PlayBingoMade() { Play(IsFirstVoice() ? bingoMadeAnnouncer1 : bingoMadeAnnouncer2); }

void SFXStorage::Play(const engine::Sound& clip, float volume) {
  SFXManager::Instance->PlayClip(clip, volume);
}

void SFXStorage::PlayAny(const std::vector<engine::Sound>& clips) {
  if (!clips.empty()) Play(clips[engine::Random::Cosmetic().Range(0, static_cast<int>(clips.size()))]);
}
