/*
 * Checks what a login leaves behind on the device and how the next launch brings the account back
 * from it. The tests log in, alter or age the stored state, relaunch, and compare the notices,
 * which are pairs of account id and login type. A notice with an empty id tells that the restore
 * has ended, and for a guest it follows even a successful one. The login record, the device file
 * and the keychain files outlive a relaunch, as do the faults.
 */
#include "backend/backend_rig.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "platform/signin/platform_sign_in.h"
#include "platform/signin/sign_in_sheet.h"
#include "shell/foundations/storage.h"
#include "shell/launch/game_utilities.h"
#include "support/files_holding.h"

namespace Networking {
namespace {

using enum AuthenticationType;

// Holds a JSON record of type, id, token and deviceID. The tests below show type 0 for a guest, 1
// for Facebook and 2 for Apple.
constexpr const char* kRecordKey = "PlayFab.Authentication";

class LiveLogin : public BackendRig {
 protected:
  void SetUp() override { Launch(); }

  /// Relaunches, and gives the notices of the silent login.
  std::vector<Notice> Restore() {
    // A launch also starts `notices` afresh, so the list returned has none from the login before
    // it. The second of game time lets the login's calls be answered.
    Launch();
    Backend().Initialize();
    Pass(1);
    return notices;
  }
};

TEST_F(LiveLogin, AStoredGuestIsAnnouncedAndThenTheRestoreEnds) {
  // With no record at all the restore gives no notice, not even the ending one.
  EXPECT_TRUE(Restore().empty());
  EXPECT_FALSE(Backend().IsConnected());
  const std::string id = LogInAsGuest().ID;
  const std::string device = GameUtilities::GetDeviceID();
  EXPECT_EQ(engine::Prefs::GetString(kRecordKey),
            R"({"type":0,"id":")" + id + R"(","token":"","deviceID":")" + device + "\"}");
  EXPECT_EQ(Restore(), (std::vector<Notice>{{id, Guest}, {"", Guest}}));
  // The log may tell that the device id was read, but must not contain the id, since that id alone
  // opens a guest's account.
  EXPECT_NE(LogText().find("GetDeviceId.. "), std::string::npos);
  EXPECT_EQ(LogText().find(device), std::string::npos);

  faults.Fail("all");
  EXPECT_EQ(Restore(), (std::vector<Notice>{{"", Guest}}));
}

TEST_F(LiveLogin, ADamagedDeviceFileFallsBackOnTheRecord) {
  const std::string id = LogInAsGuest().ID;
  // The text breaks off inside the id, so the device file can't be parsed and the deviceID in the
  // login record has to serve.
  Quorin::Utilities::Storage::SetValue("PlumvaleSettings", R"({"deviceId":"ab)");
  EXPECT_EQ(LogInAsGuest().ID, id);
}

TEST_F(LiveLogin, ADeviceIdWithAChangedByteStillOpensTheGuestsOwnAccount) {
  const std::string id = LogInAsGuest().ID;
  // Gives the account a balance of its own, so that opening a fresh account in its place would
  // show.
  Backend().AddCurrency(250, "COINS");
  const int coins = Coins();
  const std::string device = GameUtilities::GetDeviceID();
  const std::string record = engine::Prefs::GetString(kRecordKey);
  const auto keep = [](const std::string& deviceId) {
    Quorin::Utilities::Storage::SetValue("PlumvaleSettings", R"({"deviceId":")" + deviceId + "\"}");
  };
  const auto withByte = [&](std::size_t at, char byte) {
    return std::string(device).replace(at, 1, 1, byte);
  };
  // Picks a digit that differs from the present one, since writing the same digit would leave the
  // id undamaged.
  const std::string otherDigit = withByte(5, device[5] == '0' ? '1' : '0');
  // The damaged byte is in turn another digit, a letter past F and a space, all in the device
  // file, and then a digit in the login record.
  const std::pair<bool, std::string> cases[] = {
      {true, otherDigit}, {true, withByte(0, 'G')}, {true, withByte(31, ' ')}, {false, otherDigit}};
  for (const auto& [inTheDeviceFile, changed] : cases) {
    // Damages one copy and leaves the other whole, so a right id remains to be found. This relies
    // on the login at the end of the previous round having restored both copies.
    const auto damage = [&] {
      Launch();
      if (inTheDeviceFile) {
        keep(changed);
      } else {
        engine::Prefs::SetString(
            kRecordKey, R"({"type":0,"id":")" + id + R"(","token":"","deviceID":")" + changed + "\"}");
      }
    };
    // Until a login has worked, neither copy is written over.
    damage();
    faults.Fail("all");
    EXPECT_TRUE(LogInAsGuest().HasErrors);
    faults.Fail("none");
    // After a failed login nothing tells which of two differing copies is right. Overwriting
    // either could lose the one id that opens the account.
    EXPECT_EQ(Quorin::Utilities::Storage::GetValue("PlumvaleSettings"),
              R"({"deviceId":")" + (inTheDeviceFile ? changed : device) + "\"}");
    EXPECT_NE(engine::Prefs::GetString(kRecordKey).find(inTheDeviceFile ? device : changed),
              std::string::npos);

    // The relaunch repeats the same damage, and this time the login works. The id and the coins
    // show that it is the old account, and both copies are then back to the original id.
    damage();
    EXPECT_EQ(LogInAsGuest().ID, id) << changed;
    EXPECT_EQ(Coins(), coins) << changed;
    EXPECT_EQ(GameUtilities::GetDeviceID(), device) << changed;
    EXPECT_EQ(engine::Prefs::GetString(kRecordKey), record) << changed;
    EXPECT_EQ(LogText().find(changed), std::string::npos) << "the id is a credential";
  }
}

TEST_F(LiveLogin, ARecordThatCannotBeUsedEndsTheRestore) {
  // An empty record, one cut short, an unknown type and a type given as text. An empty record
  // still ends with a notice, unlike an absent one.
  for (const char* record : {"", "{\"type\":", R"({"type":7})", R"({"type":"guest"})"}) {
    engine::Prefs::SetString(kRecordKey, record);
    EXPECT_EQ(Restore(), (std::vector<Notice>{{"", Guest}})) << record;
  }
  EXPECT_TRUE(Sent("LoginWithDevice").empty());
}

TEST_F(LiveLogin, TheProfileIsAskedForEveryFiveSecondsAndNeedsNoLevel) {
  // With the profile failing, requests go out at 0, 5 and 10 seconds, three by second 11, and the
  // login stays unanswered meanwhile. The request at 15 gets an empty profile, which is enough:
  // the level defaults to 1 and the name to empty text.
  script["GetPlayerProfile"] = {protocol::Error::Internal, "busy"};
  Awaited<AuthenticationData> login;
  Backend().GuestAuthentication(login);
  Pass(11);
  EXPECT_EQ(Sent("GetPlayerProfile").size(), 3u);
  EXPECT_TRUE(login.answers.empty());
  script["GetPlayerProfile"] = {.body = "{}"};
  Pass(5);
  EXPECT_EQ(login.answers.at(0).ScriptData->JSON(), R"({"level":1,"displayName":""})");
}

TEST_F(LiveLogin, ASocialLoginIsRestoredWithoutItsTokenInTheRecord) {
  const std::string token = SocialToken("Ada Plum");
  const std::string id = Do(&NetworkManager::FacebookAuthentication, token, true).ID;
  // The record keeps just the type. Id and token stay empty, so the restore must take the token
  // from somewhere other than this record.
  EXPECT_EQ(engine::Prefs::GetString(kRecordKey), R"({"type":1,"id":"","token":"","deviceID":""})");
  EXPECT_EQ(Restore(), (std::vector<Notice>{{id, Facebook}}));
  EXPECT_EQ(LogText().find(token), std::string::npos);

  faults.Fail("all");
  EXPECT_EQ(Restore(), (std::vector<Notice>{{"", Facebook}}));
}

TEST_F(LiveLogin, AnExpiredSocialSignInAsksAgainAndMayBeDeclined) {
  Do(&NetworkManager::FacebookAuthentication, SocialToken("Ada Plum"), true);
  // Moves the clock a year on, so the stored sign-in has expired and the restore has to wait for
  // the player at the sheet.
  hoursLater = 24 * 365;
  EXPECT_TRUE(Restore().empty());
  // A failed entry leaves the sheet open and ends nothing. Cancelling it is what brings the ending
  // notice, which keeps the Facebook type.
  SubmitSheet("Ada Plum", "wrong");
  Pass(1);
  EXPECT_TRUE(notices.empty());
  engine::Scenes::Find<platform::SignInSheet>()->Cancel();
  Pass(1);
  EXPECT_EQ(notices, (std::vector<Notice>{{"", Facebook}}));
}

TEST_F(LiveLogin, APlatformLoginIsRestoredAndRenewedThroughTheSheet) {
  // The credential has to be obtained from the platform's sheet first, because the backend login
  // takes its user id and token.
  Awaited<platform::PlatformCredential> signIn;
  engine::Services::Get<platform::PlatformSignIn>().Login(signIn);
  SubmitSheet("Cleo");
  Pass(1);
  const platform::PlatformCredential user = signIn.answers.at(0);
  EXPECT_FALSE(Do(&NetworkManager::SignInWithAppleConnect, user.userId, "Cleo", user.identityToken, "", true)
                   .HasErrors);
  EXPECT_EQ(AuthenticationSettings::Type, Apple);
  EXPECT_EQ(Details().DisplayName, "Cleo");
  const std::vector<Notice> signedIn = {{Backend().PlayerInfo().id, Apple}};
  EXPECT_EQ(Restore(), signedIn);

  // After a year the silent restore gives no notice until the sheet is filled in again, and then
  // it announces the same account.
  hoursLater = 24 * 365;
  EXPECT_TRUE(Restore().empty());
  SubmitSheet("Cleo");
  Pass(1);
  EXPECT_EQ(notices, signedIn);
}

TEST_F(LiveLogin, APlatformSignInThatAnOlderVersionKeptMovesToTheKeychain) {
  Awaited<platform::PlatformCredential> signIn;
  engine::Services::Get<platform::PlatformSignIn>().Login(signIn);
  SubmitSheet("Cleo");
  Pass(1);
  const platform::PlatformCredential user = signIn.answers.at(0);
  Do(&NetworkManager::SignInWithAppleConnect, user.userId, "Cleo", user.identityToken, "", true);
  const std::vector<Notice> signedIn = {{Backend().PlayerInfo().id, Apple}};

  // The token in the login record, and the sign-in in a file of its own.
  const std::string folder = engine::Files::Data();
  engine::Prefs::SetString(kRecordKey, R"({"type":2,"id":")" + user.userId + R"(","token":")" +
                                           user.identityToken + R"(","deviceID":""})");
  // Without this the token would still be found in its new place, and the move would go untested.
  Quorin::Utilities::Storage::DeleteValue("PlatformLoginToken");
  Quit();
  // The file is renamed after Quit, so no running client can write it again under the keychain
  // name.
  std::filesystem::rename(folder + "/keychain-platform-sign-in.dat", folder + "/platform-sign-in.json");

  EXPECT_EQ(Restore(), signedIn);
  EXPECT_EQ(Sent("LoginWithIdentity").back().GetString("Token"), user.identityToken);
  EXPECT_EQ(engine::Prefs::GetString(kRecordKey),
            R"({"type":2,"id":")" + user.userId + R"(","token":"","deviceID":""})");
  Quit();
  // Searches the whole data folder after Quit. The token must be in the two keychain files and
  // gone from the record and the old file.
  EXPECT_EQ(FilesHolding(folder, user.identityToken),
            (std::vector<std::string>{"keychain-PlatformLoginToken.dat", "keychain-platform-sign-in.dat"}));
  Launch();
  EXPECT_EQ(Restore(), signedIn);
}

TEST_F(LiveLogin, AnExpiredTicketIsRenewedUnnoticedAndInOrder) {
  LogInAsGuest();
  hoursLater = 48;
  // This call isn't waited for, so the deduction is issued behind it while the ticket has expired.
  // The final balance of 1 means a start of 1500: 1500 + 500 - 1999 = 1. Run first, the deduction
  // would exceed the balance.
  Backend().AddCurrency(500, "COINS");
  EXPECT_FALSE(Do(&NetworkManager::DeductCurrency, 1999, "COINS").HasErrors);
  EXPECT_EQ(Coins(), 1);
  // One login at the start and one renewal, shared by both currency calls. The renewal adds no
  // notice.
  EXPECT_EQ(Sent("LoginWithDevice").size(), 2u);
  EXPECT_EQ(notices.size(), 1u);
}

}  // namespace
}  // namespace Networking
