/*
 * Gives each game sound its own method, so callers name an occasion and not a clip. The clips are
 * settings bound by name to the component, and the methods pass them through two private helpers,
 * one for a single clip and one that picks from a list. Both helpers end at the SFXManager, whose
 * instance must be set before the first sound is asked for.
 */
#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

/// The game's named sounds, and the calls in the chosen caller's voice.
class SFXStorage final : public engine::Component {
 public:
  static inline Ref<SFXStorage> Instance;

  /// Calls a number from 1 to 75; any other plays nothing.
  void PlayBingoNumber(int number);
  void PlayBingoMade();

  void PlayDaubMade() { Play(daubMade); }
  // Plays at a tenth of the volume that the other sounds get by default.
  void PlayWrongDaubMade() { Play(wrongDaubMade, kWrongDaubVolume); }
  void PlayBingoAlarm() { Play(bingoAlarm); }
  void PlayLootCollected() { Play(lootCollected); }
  void PlayRoundOver() { Play(roundOver); }
  void PlayRoundOverAlarm() { Play(roundOverAlarm); }
  void PlayPowerupUsed() { Play(powerupUsed); }
  void PlayPowerupFilled() { Play(powerupFilled); }
  void PlayPackOpening() { Play(packOpening); }
  // Picks one clip from the list each time, so repeated flips can sound different.
  void PlayCardFlip() { PlayAny(cardFlip); }
  void PlayCardPlusOne() { Play(cardPlusOne); }
  void PlayWheelSpin() { Play(wheelSpin); }
  void PlayRewardCelebration() { PlayAny(rewardCelebration); }
  void PlayButtonClick() { Play(buttonClick); }
  void PlayCountdown() { Play(countdown); }
  // For a clip that the caller holds itself; an empty one plays nothing.
  void PlayCustomSFX(const engine::Sound& clip) { Play(clip); }

 private:
  using Clip = Setting<engine::Sound>;
  using Clips = Setting<std::vector<engine::Sound>>;
  static constexpr float kWrongDaubVolume = 0.1F;

  void Awake() override { Instance = this; }
  static void Play(const engine::Sound& clip, float volume = 1);
  // An empty list plays nothing.
  static void PlayAny(const std::vector<engine::Sound>& clips);

  /// What the names of a voice's clips start with; each ends in its number.
  Setting<std::string> announcer1Numbers{this, "announcer1Numbers"};
  // Used for any announcer setting but 0, as is the second voice's bingo clip.
  Setting<std::string> announcer2Numbers{this, "announcer2Numbers"};
  Clip bingoMadeAnnouncer1{this, "bingoMadeAnnouncer1"};
  Clip bingoMadeAnnouncer2{this, "bingoMadeAnnouncer2"};
  Clip daubMade{this, "daubMade"};
  Clip wrongDaubMade{this, "wrongDaubMade"};
  Clip lootCollected{this, "lootCollected"};
  Clip bingoAlarm{this, "bingoAlarm"};
  Clip roundOverAlarm{this, "roundOverAlarm"};
  Clip roundOver{this, "roundOver"};
  Clip powerupUsed{this, "powerupUsed"};
  Clip powerupFilled{this, "powerupFilled"};
  Clip wheelSpin{this, "wheelSpin"};
  Clip buttonClick{this, "buttonClick"};
  Clip countdown{this, "countdown"};
  Clip packOpening{this, "packOpening"};
  Clip cardPlusOne{this, "cardPlusOne"};
  Clips rewardCelebration{this, "rewardCelebration"};
  Clips cardFlip{this, "cardFlip"};
};
