// One table of cases for the backend contract, played against the embedded server and a plumvale-server
// process.
#include "backend/backend_rig.h"
#include "backend/cosmetic_catalog.h"
#include "engine/system/log.h"
#include "server_support/server_process.h"

namespace Networking {
namespace {

using M = NetworkManager;
using Json = NetworkRequestData;

enum class Where { Embedded, Process };

std::string NameOf(const testing::TestParamInfo<Where>& info) {
  return info.param == Where::Embedded ? "Embedded" : "Process";
}

// Each case runs once for each place. `process` is declared after `serverFolder`, so the server
// ends before its folder is removed.
class Contract : public BackendRig, public testing::WithParamInterface<Where> {
 protected:
  void SetUp() override {
    lockstep = false;
    // Must come before Launch, which reads `serverUrl` to open the transport.
    if (GetParam() == Where::Process) serverUrl = process.emplace(serverFolder.Path()).Url();
    Launch();
  }
  // The members of this class are destroyed before the rig's runtime. Without this the server
  // process would end while the game still ran.
  void TearDown() override { Quit(); }

 private:
  server_support::TempFolder serverFolder;
  std::optional<server_support::ServerProcess> process;
};

// With no prefix, a test is named for example Contract.CallsBeforeLoginAnswerAnError/Embedded.
INSTANTIATE_TEST_SUITE_P(, Contract, testing::Values(Where::Embedded, Where::Process), NameOf);

TEST_P(Contract, CallsBeforeLoginAnswerAnError) {
  EXPECT_TRUE(Do(&M::AddCurrency, 5, "COINS").HasErrors);
  EXPECT_TRUE(Do(&M::GetGameFriends).HasErrors);
  EXPECT_TRUE(Details().HasErrors);

  int unlinkLines = 0;
  const engine::Object scope;
  engine::Log::OnMessage().Subscribe(scope, [&](const engine::LogEntry& entry) {
    unlinkLines += entry.text.starts_with("Error Unlink : ");
  });
  // The answer is judged only as true or false, so the log is where the error shows, and it must
  // be written once.
  EXPECT_FALSE(Do(&M::UnlinkFacebookAccount));
  EXPECT_EQ(unlinkLines, 1);
}

TEST_P(Contract, AGuestIsNewOnceAndStartsWithAFullAccount) {
  const AuthenticationData first = LogInAsGuest();
  EXPECT_TRUE(first.IsNewPlayer);
  EXPECT_EQ(first.ScriptData->JSON(), R"({"level":1,"displayName":""})");
  const AccountDetialsData details = Details();
  EXPECT_TRUE(details.IsNewPlayer);
  EXPECT_EQ(details.Currencies->JSON(), R"({"COINS":1500,"FLOWERS":30})");
  EXPECT_TRUE(details.ScriptData->GetData("settings"));
  EXPECT_EQ(details.ScriptData->Child("framesData").GetInt("selectedFrame"), 0);
  EXPECT_FALSE(details.ScriptData->ContainsKey("customAvatarURL"));

  // The second launch keeps the data folder, so it is the same device: the guest gets the old
  // account back, no longer new.
  Launch();
  const AuthenticationData second = LogInAsGuest();
  EXPECT_EQ(second.ID, first.ID);
  EXPECT_FALSE(second.IsNewPlayer);
}

TEST_P(Contract, TheSettingsAndTheLevelCapsAreServed) {
  LogInAsGuest();
  const NetworkData settings = *Do(&M::GetOnlineSettings).ScriptData;
  EXPECT_TRUE(settings.GetData("todayRewards") && settings.GetDataList("dailyLoginRewards"));
  EXPECT_EQ(settings.GetString("androidGameVersion"), engine::Application::Version());
  // From level 2 the expected caps are 200 for each level after the first: level 3 gives 400 and
  // level 500 gives 499 * 200 = 99,800. Level 1 stands apart with 150.
  for (const auto& [level, cap] : {std::pair(1, 150), {2, 200}, {3, 400}, {500, 99'800}}) {
    EXPECT_EQ(Do(&M::GetLevelMaxXPAndRewards, level).ScriptData->GetInt("xp"), cap);
  }
}

TEST_P(Contract, BalancesChangeInOrderAndRefuseNonsense) {
  LogInAsGuest();
  Awaited<NetworkResponse> spent;
  // The order matters: 1500 + 500 covers the 2000 exactly, while a deduction that came first would
  // be refused.
  Backend().AddCurrency(500, "COINS");
  Backend().DeductCurrency(2000, "COINS", spent);
  // Adding nothing is allowed. Waiting for this answer also lets the two earlier calls finish, so
  // `spent` has its answer on the next line.
  EXPECT_FALSE(Do(&M::AddCurrency, 0, "FLOWERS").HasErrors);
  EXPECT_FALSE(spent.answers.at(0).HasErrors);
  // One flower more than the 30 there are, a negative amount, and an unknown currency. Each must
  // be marked as refused, which is more than a plain error, and leave the balances alone.
  for (const NetworkResponse& refused : {Do(&M::DeductCurrency, 31, "FLOWERS"),
                                         Do(&M::AddCurrency, -1, "COINS"), Do(&M::AddCurrency, 1, "GEMS")}) {
    EXPECT_TRUE(refused.Errors && refused.Errors->Refused);
  }
  EXPECT_EQ(Details().Currencies->JSON(), R"({"COINS":0,"FLOWERS":30})");
}

// None of these saves is waited for, and Launch quits the game at once, so they must survive the
// quitting.
TEST_P(Contract, SavesMadeJustBeforeQuittingComeBack) {
  LogInAsGuest();
  Backend().ChangeUserDetails("Zoë \"B\"");
  Backend().SavePlayerSettings(Json(R"({"music":"off"})"));
  // Tracked counters add up: RewardedVideos becomes 1 + 1 = 2, and TotalBingos stays 7 though the
  // second save leaves it out.
  Backend().SaveTrackedData(Json(R"({"RewardedVideos":1,"TotalBingos":7})"));
  Backend().SaveTrackedData(Json(R"({"RewardedVideos":1})"));
  // Experience and level are replaced, not added: 40 and 3 remain, not 50.
  Backend().SavePlayerLevel(10, 2);
  Backend().SavePlayerLevel(40, 3);
  Backend().SaveHOGProgress(2, Json(R"({"found":4})"));
  // Saving the collection sets the amount to 2, and modifying adds 3, which makes 5.
  Backend().SavePowerupsCollection({Json(R"({"ID":"wild","Amount":2})")});
  Backend().ModifyPowerups({Json(R"({"ID":"wild","Amount":3})")});
  Backend().SavePlayerCustomAvatar("https://example.org/me.png");
  Backend().SavePlayerDaubers(Json(R"({"selectedDauber":1})"));

  Launch();
  EXPECT_EQ(LogInAsGuest().ScriptData->GetInt("level"), 3);
  const AccountDetialsData details = Details();
  const NetworkData data = *details.ScriptData;
  EXPECT_EQ(details.DisplayName, "Zoë \"B\"");
  EXPECT_EQ(data.Child("settings").GetString("music"), "off");
  EXPECT_EQ(data.Child("trackedData").GetInt("RewardedVideos"), 2);
  EXPECT_EQ(data.Child("trackedData").GetInt("TotalBingos"), 7);
  EXPECT_EQ(data.GetInt("xp"), 40);
  EXPECT_EQ(data.Child("hogRoom_2").GetInt("found"), 4);
  EXPECT_EQ(data.Children("powerupsCollection").at(0).GetInt("Amount"), 5);
  EXPECT_EQ(data.GetString("customAvatarURL"), "https://example.org/me.png");
  EXPECT_EQ(data.Child("daubersData").GetInt("selectedDauber"), 1);
}

TEST_P(Contract, BuyingACosmeticChargesAndUnlocksThatSlotAlone) {
  LogInAsGuest();
  // Slots are counted from 0 but item IDs from 1, so slot 9 is avatar_10. The purchase takes the
  // ID, whereas the selection and the unlocked list take the slot.
  const CosmeticItem& tenth = CosmeticSlots(CosmeticKind::Avatar).at(9);
  // The price offered must be the catalogue's; a single coin is refused.
  EXPECT_TRUE(Do(&M::VirtualPurchase, tenth.ItemID, "Profiles", 1, "COINS").HasErrors);
  const PurchasedResponse purchase = Do(&M::VirtualPurchase, tenth.ItemID, "Profiles", tenth.price, "COINS");
  EXPECT_EQ(purchase.ErrorMessage(), "");
  EXPECT_EQ(purchase.ID, "avatar_10");
  EXPECT_TRUE(purchase.Items.empty());
  EXPECT_FALSE(Do(&M::SavePlayerSelectedAvatar, 9).HasErrors);
  EXPECT_TRUE(Do(&M::SavePlayerSelectedAvatar, 99).HasErrors);

  const NetworkData data = *Details().ScriptData;
  EXPECT_EQ(data.Child("avatarsData").JSON(), R"({"selectedAvatar":9,"unlockedAvatars":"9"})");
  EXPECT_EQ(data.GetInt("selectedAvatar"), 9);
  // Only the accepted purchase was charged.
  EXPECT_EQ(Coins(), 1500 - tenth.price);
}

TEST_P(Contract, AResetGivesANewAccountsStateUnderTheSameId) {
  const std::string id = LogInAsGuest().ID;
  // Taken before the changes, to compare with the state after the reset.
  const NetworkData fresh = *Details().ScriptData;
  // Neither change is waited for. Calls are carried out in order, so both come before the reset,
  // which has to undo them.
  Backend().VirtualPurchase("frame_3", "Profiles", CosmeticSlots(CosmeticKind::Frame).at(2).price, "COINS");
  Backend().SaveTrackedData(Json(R"({"Level":9})"));
  EXPECT_FALSE(Do(&M::ResetPlayerData).HasErrors);

  const NetworkData data = *Details().ScriptData;
  EXPECT_EQ(data.GetInt("level"), 1);
  EXPECT_EQ(data.Child("framesData").JSON(), fresh.Child("framesData").JSON());
  EXPECT_EQ(Coins(), 1500);
  EXPECT_EQ(LogInAsGuest().ID, id);
}

TEST_P(Contract, UnlinkingEverythingDeletesTheAccount) {
  const std::string id = LogInAsGuest().ID;
  // Only the guest login was ever made here, yet unlinking the two other kinds succeeds as well.
  // With no link left the account is gone, so the next guest login gets another ID.
  EXPECT_TRUE(Do(&M::UnlinkFacebookAccount));
  EXPECT_TRUE(Do(&M::UnlinkGuestAccount));
  EXPECT_TRUE(Do(&M::UnlinkAppleAccount));
  EXPECT_NE(LogInAsGuest().ID, id);
}

TEST_P(Contract, ALinkConflictLeavesTheSessionAloneUntilThePlayerSwitches) {
  const std::string token = SocialToken("Ada Plum");
  // Makes the other account, which owns the token. The guest login below then moves the session to
  // a new account.
  const std::string other = Do(&M::FacebookAuthentication, token, true).ID;
  Backend().SaveTrackedData(Json(R"({"Level":12})"));
  const std::string guest = LogInAsGuest().ID;

  Awaited<FacebookAuthenticationData> link;
  // Not called through Do, because the coins must be added while the link is still pending. They
  // have to reach the guest: 1500 + 7 = 1507.
  Backend().LinkFacebookAccount(token, true, link);
  Backend().AddCurrency(7, "COINS");
  Until([&] { return !link.answers.empty(); });
  EXPECT_EQ(link.answers[0].ErrorMessage(), "This ID is already linked to another account.");
  // The conflict tells about the other player, whose level comes from the tracked data saved
  // above.
  EXPECT_EQ(link.answers[0].Player.value().Level, 12);
  EXPECT_EQ(Backend().PlayerInfo().id, guest);
  EXPECT_EQ(AuthenticationSettings::Type, AuthenticationType::Guest);
  EXPECT_EQ(Coins(), 1507);

  // With false the same token switches to the other account. Its 1500 coins show that the 7 stayed
  // with the guest.
  EXPECT_EQ(Do(&M::LinkFacebookAccount, token, false).ID, other);
  EXPECT_EQ(Details().DisplayName, "Ada Plum");
  EXPECT_EQ(Coins(), 1500);
}

TEST_P(Contract, LinkedPlayersAreFriendsAndLinkingTwiceIsNoConflict) {
  Do(&M::FacebookAuthentication, SocialToken("Ada Plum"), true);
  Backend().SaveTrackedData(Json(R"({"Level":12})"));
  LogInAsGuest();
  const std::string token = SocialToken("Ben Fig");
  // The second round links a token that this same account already holds, which must not count as a
  // conflict.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Do(&M::LinkFacebookAccount, token, true).ErrorMessage(), "");

  const std::vector<NetworkPlayer> friends = Do(&M::GetGameFriends).Friends;
  // Ada alone is listed: a player is not among their own friends.
  ASSERT_EQ(friends.size(), 1u);
  EXPECT_EQ(friends[0].DisplayName, "Ada Plum");
  EXPECT_EQ(friends[0].Level, 12);
}

TEST_P(Contract, BadRequestsAnswerAnErrorAndEventsAreTaken) {
  LogInAsGuest();
  EXPECT_TRUE(Do(&M::ChangeUserDetails, " ").HasErrors);
  EXPECT_TRUE(Do(&M::ExecuteScript, "../NoSuchFunction", Json()).HasErrors);
  EXPECT_TRUE(Do(&M::ExecuteScript, "GetAccountDetails", Json(R"({"ID":"somebody else"})")).HasErrors);
  // The text alone is as long as the longest body allowed, so the JSON around it takes the request
  // over the limit.
  EXPECT_TRUE(Do(&M::SavePlayerSettings, Json().AddString("big", std::string(protocol::kMaxBodyBytes, 'x')))
                  .HasErrors);
  EXPECT_EQ(Do(&M::WriteServerData, "format_exceptions", Json(R"({"liveVersion":"x"})")).ErrorMessage(), "");
  EXPECT_EQ(Do(&M::SavePlayerSource, "Attribution.Organic").ErrorMessage(), "");
}

TEST_P(Contract, TheOlderClientPlaysOnTheSameAccount) {
  const std::string id = LogInAsGuest().ID;
  UseOlderClient();
  Launch();
  // Asserted, since the rest would otherwise test the usual client again.
  ASSERT_EQ(Backend().NetworkType(), ClientType::GSNetwork);
  EXPECT_EQ(LogInAsGuest().ID, id);
  EXPECT_TRUE(Do(&M::GetOnlineSettings).ScriptData->GetData("todayRewards"));
  EXPECT_EQ(Do(&M::GetLevelMaxXPAndRewards, 2).ScriptData->GetInt("xp"), 200);
  Backend().ChangeUserDetails("Old Timer");
  // The balances expected below follow from here: 30 - 4 = 26 flowers, and 1500 - 500 = 1000 coins
  // after the dauber.
  Backend().DeductCurrency(4, "FLOWERS");
  Backend().VirtualPurchase("dauber_3", "Profiles", 500, "COINS");
  Backend().SavePlayerLevel(40, 3);
  Backend().SavePlayerSelectedAvatar(10);
  Backend().SavePowerupsCollection({Json(R"({"ID":"wild","Amount":2})")});
  Backend().SavePlayerDaubers(Json(R"({"unlockedDaubers":"0,2","selectedDauber":2})"));

  // This time nobody logs in: the session is resumed. Launch has emptied `notices`, so the one
  // notice expected below comes from this launch.
  Launch();
  EXPECT_TRUE(Backend().IsConnected());
  Backend().Initialize();
  // Fetched before the notices are compared, because waiting for the answer runs the frames in
  // which the notice can arrive.
  const AccountDetialsData details = Details();
  EXPECT_EQ(notices, (std::vector<Notice>{{id, AuthenticationType::Guest}}));
  EXPECT_EQ(details.DisplayName, "Old Timer");
  EXPECT_EQ(details.Currencies->JSON(), R"({"COINS":1000,"FLOWERS":26})");
  EXPECT_EQ(details.ScriptData->GetInt("level"), 3);
  EXPECT_EQ(details.ScriptData->GetInt("selectedAvatar"), 10);
  EXPECT_EQ(details.ScriptData->Children("powerupsCollection").size(), 1u);
  // The keys come back in alphabetical order, not in the order in which they were sent.
  EXPECT_EQ(details.ScriptData->Child("daubersData").JSON(),
            R"({"selectedDauber":2,"unlockedDaubers":"0,2"})");
}

}  // namespace
}  // namespace Networking
