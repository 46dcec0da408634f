/*
 * Runs the backend tests and whole rounds of the game against the older client, which lacks some
 * operations. The first fixture picks that client before launching and works on NetworkManager
 * directly, comparing request bodies, account switches and stored tokens. The second starts the
 * game itself from a config file and plays scripts through its screens. Both go through the same
 * NetworkManager calls as the live client, so what differs is the answers.
 */
#include "backend/backend_rig.h"
#include "engine/system/files.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "platform/backend/older_backend.h"
#include "support/files_holding.h"
#include "support/game_test.h"

namespace Networking {
namespace {

using M = NetworkManager;

class OlderClient : public BackendRig {
 protected:
  void SetUp() override {
    // Has to come before Launch, which starts the client that was chosen.
    UseOlderClient();
    Launch();
  }
};

TEST_F(OlderClient, FailuresAndMissingOperationsAnswerWithErrors) {
  LogInAsGuest();
  EXPECT_TRUE(Do(&M::GetMessages).HasErrors);
  // It cannot claim the account's messages, so its details hold none, though the account has its welcome.
  EXPECT_FALSE(Details().ScriptData->ContainsKey("inbox"));
  // Unlinking answers with a plain false, having no error to carry.
  EXPECT_FALSE(Do(&M::UnlinkFacebookAccount));
  EXPECT_TRUE(Do(&M::VirtualPurchase, "frame_8", "Profiles", 9000, "COINS").HasErrors);
  Awaited<PurchasedResponse> gift;
  // No time passes before the answer is read, so a purchase at price 0 is answered within the
  // call.
  Backend().VirtualPurchase("frame_1", "Profiles", 0, "COINS", gift);
  EXPECT_EQ(gift.answers.at(0).ID, "frame_1");

  faults.Fail("all");
  EXPECT_TRUE(Do(&M::GetGameFriends).HasErrors);
  EXPECT_TRUE(Do(&M::GetSocialLeaderboardData, "today").HasErrors);
  EXPECT_TRUE(Details().HasErrors);
  // The fault stays in force across the relaunch, so the stored guest can't be restored and the
  // ending notice comes alone.
  Launch();
  Backend().Initialize();
  Pass(1);
  EXPECT_EQ(notices, (std::vector<Notice>{{"", AuthenticationType::Guest}}));
}

TEST_F(OlderClient, EventsCarryTheirAttributesToTheServer) {
  LogInAsGuest();
  const NetworkRequestData data(R"({"n":1})");
  Do(&M::AddCurrency, 5, "COINS");
  Do(&M::DeductCurrency, 2, "FLOWERS");
  Do(&M::SaveHOGProgress, 4, data);
  Do(&M::SavePowerupsCollection, std::vector{data});
  Do(&M::SaveDailyQuest, data);
  Do(&M::SaveMissionProgress, "m", data);
  Do(&M::TakenFlowersReward, 3, 10);
  Do(&M::SubmitToDailyLeaderboard, 5, 1, 2, "-");
  Do(&M::SavePlayerSource, "ad");
  Do(&M::ChangeUserDetails, "Ada");
  // Currency names are turned into the server's codes, COINS into CN and FLOWERS into FL.
  // Documents travel as text within a string, and a list of them as one array in a string.
  const std::pair<const char*, const char*> expected[] = {
      {"AddCurrency", R"({"Currency":"CN","Amount":5})"},
      {"SubtractCurrency", R"({"Currency":"FL","Amount":2})"},
      {"SaveHOGProgress", R"({"RoomIndex":4,"Data":"{\"n\":1}"})"},
      {"SavePowerupsCollection", R"({"Data":"[{\"n\":1}]"})"},
      {"SaveDailyQuest", R"({"Data":"{\"n\":1}"})"},
      {"SaveMissionProgress", R"({"ID":"m","Data":"{\"n\":1}"})"},
      {"TakenFlowersReward", R"({"FlowersTaken":3,"MinutesToFillOneFlower":10})"},
      {"SubmitToDailyLeaderboard", R"({"Score":5,"Avatar":1,"Frame":2,"CustomAvatarURL":"-"})"},
      {"AddTags", R"({"tag":"ad"})"},
  };
  for (const auto& [call, body] : expected) {
    const std::vector<NetworkData> sent = Sent(call);
    ASSERT_EQ(sent.size(), 1u) << call;
    EXPECT_EQ(sent[0].JSON(), body) << call;
  }
  // The new name isn't in the table above, so it is checked by reading the account back.
  EXPECT_EQ(Details().DisplayName, "Ada");
}

TEST_F(OlderClient, ItSwitchesAccountsOnlyWhenToldTo) {
  const std::string token = SocialToken("Ada Plum");
  const std::string other = Do(&M::FacebookAuthentication, token, true).ID;
  EXPECT_EQ(Do(&M::RegisterFacebookConnect).ScriptData->GetBoolean("firstTime"), true);
  // Level 12 marks the social account. The guest that logs in next is at level 1, so the level
  // tells which account is open.
  Backend().SavePlayerLevel(0, 12);
  LogInAsGuest();

  // The token already belongs to the other account. With `true` the call reports the conflict and
  // describes that player, but the guest stays logged in. With `false` it switches to the other
  // account.
  const FacebookAuthenticationData conflict = Do(&M::LinkFacebookAccount, token, true);
  EXPECT_TRUE(conflict.HasErrors);
  EXPECT_EQ(conflict.Player.value().Level, 12);
  EXPECT_EQ(Details().ScriptData->GetInt("level"), 1);
  EXPECT_EQ(Do(&M::LinkFacebookAccount, token, false).ID, other);
  EXPECT_EQ(Details().ScriptData->GetInt("level"), 12);
}

TEST_F(OlderClient, KeepsTheTokenOfItsSessionInTheKeychainAlone) {
  const std::string token = SocialToken("Ada Plum");
  const std::string id = Do(&M::FacebookAuthentication, token, true).ID;
  const std::string folder = engine::Files::Data();
  // The id of the account that the stored session opened.
  const auto restore = [&] {
    Launch();
    Backend().Initialize();
    Pass(1);
    // An empty id stands for a restore that gave no notice, so a failure shows up in the
    // comparison instead of reading an empty list.
    return notices.empty() ? "" : notices.front().first;
  };
  EXPECT_EQ(restore(), id);
  Quit();
  const std::vector<std::string> keychain = {"keychain-OlderSession.dat", "keychain-social-sign-in.dat"};
  // The search covers the data folder once the game has quit, and finds the token in these two
  // files and in no other, settings included.
  EXPECT_EQ(FilesHolding(folder, token), keychain);

  // As an older version left it.
  Launch();
  engine::Prefs::SetString(platform::OlderBackend::kAuthTokenKey, token);
  Quit();
  // With the keychain's copy of the session gone, the token in the settings is what the restore
  // has to work from. It must end up back in the keychain and no longer in the settings.
  std::filesystem::remove(folder + "/keychain-OlderSession.dat");
  EXPECT_EQ(restore(), id);
  Quit();
  EXPECT_EQ(FilesHolding(folder, token), keychain);
}

TEST_F(OlderClient, PushedMessagesAreRelayedWhileTraced) {
  Awaited<MessageEventArgs> heard;
  Backend().Listener.Subscribe(heard);
  // The same message is raised twice, first with tracing on and then with it off. One answer in
  // total shows that the second was held back.
  for (const bool trace : {true, false}) {
    Backend().SetTraceMessages(trace);
    engine::Services::Get<platform::OlderBackend>().ScriptMessage.Raise(R"({"coins":5})");
  }
  ASSERT_EQ(heard.answers.size(), 1u);
  EXPECT_EQ(heard.answers[0].Data.GetInt("coins"), 5);
}

/// The whole game on the older client.
class OlderGame : public GameTest {
 protected:
  // The config file is written after a first launch and takes effect with the relaunch. The popup
  // step comes last because it needs the game running on the older client.
  void SetUp() override {
    Launch();
    engine::Files::Write(engine::Files::Data("config.json"), R"({"backend": {"client": "older"}})");
    driver->Relaunch();
    // No player is new to this client, so the daily bonus would open in place of the tutorial.
    Play("include steps/no-daily-popup.play");
  }
  // Without this check a script could pass on another client and prove nothing about this one.
  void TearDown() override { EXPECT_EQ(M::Instance->NetworkType(), ClientType::GSNetwork); }
};

TEST_F(OlderGame, AGuestWinsARoundAndKeepsItsPrize) { Play("include round/won.play"); }

TEST_F(OlderGame, AGuestPlaysInAnOnlineRoom) {
  // The room is made multiplayer before the lobby is entered, and one daub is enough to show that
  // play has begun.
  Play(R"(set /rooms/0/isMultiplayer true
          include steps/to-lobby.play
          include steps/start-round.play
          daub 1)");
}

// The older backend grants coins and flowers only, so anything else is refused before the store takes money.
TEST_F(OlderGame, OnlyCoinsAndFlowersAreSold) {
  // Both balances are noted before anything is bought. The powerup pack and the booster must each
  // stop at the refusal with no store sheet shown. The coin pack then goes through the store, and
  // the final balances are the noted coins plus 5000 and unchanged powerups, so a charge for a
  // refused item would show.
  Play(R"(include steps/to-lobby.play
          note coins #coinsTXT
          note powerups #powerupsTXT
          tap #addPowerupsBTN
          tap #powerups_25/purchaseBTN
          until #okPopup
          expect #okPUPTitleTXT "Not sold here"
          absent #storeBuy
          tap #okPopup/okBTN
          absent #okPopup 5
          noted #powerupsTXT powerups
          tap #addCoinsBTN
          tap #shopBoosterTab
          wait 1
          if #boosterInfoOK tap #boosterInfoOK
          tap #auto_hint_60m/buyBTN
          until #okPopup
          absent #storeBuy
          tap #okPopup/okBTN
          tap #addCoinsBTN
          tap #coin_pack_1/buyBTN
          tap #storeBuy
          tap #purchaseSuccessfulPUP/okBTN
          note coins coins 5000
          noted #coinsTXT coins
          noted #powerupsTXT powerups)");
}

}  // namespace
}  // namespace Networking
