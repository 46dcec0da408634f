/*
 * Checks what a request for a rewarded video reports, and when. The three callbacks and the
 * recorded-reward event append words to one string, so a single comparison covers which of them
 * fired, how often and in what order.
 */
#include "store/ads/admanager.h"

#include "engine/system/files.h"
#include "support/game_test.h"

namespace {

class Videos : public GameTest, public engine::Object {
 protected:
  void SetUp() override {
    LoadScene(R"(<MenuManager/><Admanager/><Include file="platform/video_sheet.xml"/>)");
    Wait(0.1);
    Admanager::Instance->OnRecordRewarded.Subscribe(
        this, [this](const std::string& placement) { heard += "recorded:" + placement + " "; });
  }

  void Request() {
    Admanager::Instance->ShowRewardedAd(Note("paid "), Note("none "), Note("closed "),
                                        ToString(Admanager::RewardType::LevelUp));
  }
  engine::Callback<> Note(const char* word) {
    return {this, [this, word] { heard += word; }};
  }
  /// What happened by the time that any video is over.
  std::string Outcome() {
    // Longer than the 4.8 seconds after which a video has still not paid. Emptying the string lets
    // the next request start afresh.
    Wait(6);
    return std::exchange(heard, {});
  }

  std::string heard;
};

TEST_F(Videos, EveryVideoInARowPaysOnceAndNotEarly) {
  for (int video = 0; video < 3; ++video) {
    Request();
    Wait(4.8);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Outcome(), "paid recorded:LevelUp ");
  }
}

TEST_F(Videos, ClosingEarlyPaysNothingAndTheNextRequestOnlyLoads) {
  for (const char* closing : {"tap #videoSheet/closeBTN", "back"}) {
    Request();
    Wait(1);
    // Both ways out must give the same result, and neither may record a reward.
    Play(closing);
    EXPECT_EQ(Outcome(), "closed ");
    Request();
    EXPECT_EQ(Outcome(), "none ");
  }
}

TEST_F(Videos, AForgottenRequestIsOnlyCounted) {
  Request();
  // After the reset the paid callback stays silent, though the reward is still recorded.
  Admanager::Instance->ResetAdManager();
  EXPECT_EQ(Outcome(), "recorded:LevelUp ");
}

TEST_F(Videos, WithoutAnyVideoEachRequestIsToldOnce) {
  engine::Files::Write(engine::Files::Data("config.json"), R"({"videos": {"available": false}})");
  driver->Relaunch();
  // Loads the scene again after the relaunch and subscribes to its ad manager.
  SetUp();
  EXPECT_FALSE(Admanager::Instance->canRequestAd);
  Request();
  EXPECT_EQ(Outcome(), "none ");
  Wait(5);
  EXPECT_TRUE(Admanager::Instance->canRequestAd);
}

}  // namespace
