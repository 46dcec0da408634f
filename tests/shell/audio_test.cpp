/*
 * Checks how sound effects share a fixed pool of audio sources and how the music fades between
 * tracks, using small scenes written inline and real waiting steps.
 */
#include "shell/audio/music_controller.h"
#include "shell/audio/sfx_manager.h"
#include "support/game_test.h"

namespace {

using engine::AudioSource;
using engine::Sound;
using Audio = GameTest;

TEST_F(Audio, EffectsGoRoundThePoolAndAMissingClipTakesNoSource) {
  LoadScene(
      R"(<SFXManager Sources="a b c"><AudioSource id="a"/><AudioSource id="b"/><AudioSource id="c"/></SFXManager>)");
  for (const char* name : {"voice/male_1", "voice/male_2", "voice/male_3", "voice/male_4"}) {
    // An empty clip comes before each named one. The four names then go to a, b, c and again a, so
    // a ends with male_4; if empty clips took a turn, the names would land elsewhere.
    SFXManager::Instance->PlayClip({}, 1);
    SFXManager::Instance->PlayClip(Sound::Named(name), 1);
  }
  EXPECT_EQ(Get<AudioSource>("a").Clip().Name(), "voice/male_4");
  EXPECT_EQ(Get<AudioSource>("b").Clip().Name(), "voice/male_2");
  EXPECT_EQ(Get<AudioSource>("c").Clip().Name(), "voice/male_3");
}

TEST_F(Audio, ATrackChangeFadesOutThenIn) {
  LoadScene(
      R"(<AudioSource id="music" with="MusicController" myAS="." curTrack="music/garden" volume="0.4" loop="true"/>)");
  const AudioSource& source = Get<AudioSource>("music");
  MusicController::Instance->PlayTrack(Sound::Named("sfx/round_over"), true, true);
  const struct {
    double wait;
    const char* clip;
    float volume;
  } moments[] = {{0.5, "music/garden", 0.2F}, {0.8, "sfx/round_over", 0.11F}, {1, "sfx/round_over", 0.4F}};
  // The waits add up to 0.5, 1.3 and 2.3 seconds. Halfway through the fade-out the old track is at
  // half of 0.4, then the new one is rising, and finally it is back at 0.4.
  for (const auto& moment : moments) {
    Wait(moment.wait);
    EXPECT_EQ(source.Clip().Name(), moment.clip);
    EXPECT_NEAR(source.Volume(), moment.volume, 0.02);
  }
  // The setting scales the scene's own volume: 0.5 * 0.4 = 0.2.
  MusicController::Instance->ChangeVolume(0.5F);
  EXPECT_FLOAT_EQ(source.Volume(), 0.2F);
}

}  // namespace
