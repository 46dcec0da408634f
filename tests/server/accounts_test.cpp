/*
 * Runs a server inside the test on a real SQLite store and checks accounts, identities, purchases,
 * stored data and the operator's settings through the calls a game would make. The tests sign in
 * through Guest or Stranger sessions, move the shared clock `now`, restart the server, or open
 * server.db beside it to inspect or damage it. A restart on the same dataDir shows what was really
 * written to disk. The settings tests write settings.json or call SetSetting, then read the
 * outcome back as a player sees it.
 */
#include <SQLiteCpp/Database.h>

#include <fmt/core.h>
#include <filesystem>

#include "server/call_queue.h"
#include "server/core/files.h"
#include "server/session.h"

namespace server {
namespace {

namespace fs = std::filesystem;

class Accounts : public EmbeddedServerTest {
 protected:
  static Json Credentials(const char* name, const char* password = "secret-word",
                          const char* provider = "social") {
    return {{"Provider", provider}, {"Name", name}, {"Password", password}};
  }

  // Signs in as a new stranger and keeps only the token, in the shape that LoginWithIdentity and
  // LinkIdentity take as their parameters.
  Json TokenOf(const char* name, const char* provider = "social") {
    return {{"Token", Stranger().Call("SignIn", Credentials(name, "secret-word", provider)).at("Token")}};
  }

  // This is a second connection beside the running server's own. Without OPEN_CREATE, a missing
  // file throws instead of becoming an empty database.
  SQLite::Database OpenStore() const { return {dataDir + "/server.db", SQLite::OPEN_READWRITE}; }

  int CountRows(const std::string& table) const {
    return OpenStore().execAndGet("SELECT count(*) FROM " + table).getInt();
  }
};

TEST_F(Accounts, AreNewOnceAndOutliveARestartAndTheirTickets) {
  Session session = Stranger();
  // A login returns true only when it made the account, which is why the same device gets false
  // further down.
  EXPECT_TRUE(session.LogInAsGuest("mine"));
  session.Call("AddCurrency", {{"Currency", "CN"}, {"Amount", 5}});
  Restart();
  // The seed makes a restarted server hand out ids from the beginning again, so the stored account
  // has to keep its id from being given twice.
  EXPECT_NE(Guest("another").id, session.id);
  now += 23 * kHour;
  EXPECT_EQ(session.Balance(), 1505);
  // This completes 24 hours since the login. The ticket ends then although it was used an hour
  // before, so use does not extend it.
  now += kHour;
  EXPECT_EQ(session.Try("GetAccountDetails"), Error::InvalidTicket);
  EXPECT_FALSE(session.LogInAsGuest("mine"));
  EXPECT_EQ(session.Balance(), 1505);
  // The second login came 23 + 1 hours after the first, and it moves loginDate while creationDate
  // stays.
  EXPECT_EQ(session.Data()["loginDate"].get<Time>() - session.Data()["creationDate"].get<Time>(), 24 * kHour);
}

TEST_F(Accounts, ARepeatedLoginIsStillTheFirstUntilTheAccountHasBeenRead) {
  // With ResumeCreation, a game that lost the answer to its first login can ask again and still be
  // told that the account is new. Reading the account's data ends this, and a reset does not bring
  // it back.
  const Json repeat = {{"DeviceId", "mine"}, {"ResumeCreation", true}};
  Session session = Guest("mine");
  EXPECT_FALSE(session.LogInAsGuest("mine"));
  EXPECT_TRUE(session.LogIn("LoginWithDevice", repeat));
  session.Data();
  EXPECT_FALSE(session.LogIn("LoginWithDevice", repeat));
  session.Call("ResetPlayerData");
  EXPECT_FALSE(session.LogIn("LoginWithDevice", repeat));
}

TEST_F(Accounts, TheSeedFixesIdsButNotTickets) {
  const Session first = Guest();
  // Another folder means an empty store, so the same seed starts over and yields the same id.
  // Tickets must differ even then, or knowing the seed would be enough to predict them.
  dataDir += "2";
  Restart();
  const Session second = Guest();
  EXPECT_EQ(first.id, second.id);
  EXPECT_NE(first.ticket, second.ticket);
}

TEST_F(Accounts, AnIdentityNeedsItsPasswordAndItsTokenExpiresUnused) {
  const Json first = Stranger().Call("SignIn", Credentials("Ann"));
  // Names are matched without regard to case, so "ANN" reaches the same identity. The provider is
  // part of the identity: the same name at another provider is a different user with a password of
  // its own.
  EXPECT_EQ(Stranger().Call("SignIn", Credentials("ANN"))["UserId"], first["UserId"]);
  EXPECT_EQ(Stranger().Try("SignIn", Credentials("Ann", "guess")), Error::WrongPassword);
  EXPECT_NE(Stranger().Call("SignIn", Credentials("Ann", "guess", "platform"))["UserId"], first["UserId"]);
  for (int use = 0; use < 2; ++use) {
    // Each use renews the token: the second one comes 178 days after the sign-in and still works.
    // Only 90 days without any use end it.
    now += 89 * 24 * kHour;
    EXPECT_EQ(Stranger().Call("GetIdentity", first)["Name"], "Ann");
  }
  now += 90 * 24 * kHour;
  EXPECT_EQ(Stranger().Try("GetIdentity", first), Error::InvalidToken);
}

TEST_F(Accounts, TwoDevicesMeetInOneIdentityAndConflictsAreNamed) {
  const Session phone = Guest("phone");
  Session laptop = Guest("laptop");
  const Json ann = TokenOf("Ann");
  EXPECT_EQ(Stranger().Try("LoginWithIdentity", ann), Error::AccountNotFound);
  phone.Call("LinkIdentity", ann);
  // Linking the same identity again is accepted and changes nothing, so a repeated request does no
  // harm.
  phone.Call("LinkIdentity", ann);
  EXPECT_EQ(phone.Call("RegisterFacebookConnect")["firstTime"], true);
  EXPECT_EQ(phone.Call("RegisterFacebookConnect")["firstTime"], false);
  // An identity belongs to one account and an account holds one identity of a provider. The two
  // refusals have separate errors, so the game can tell which side is taken.
  EXPECT_EQ(laptop.Try("LinkIdentity", ann), Error::IdentityInUse);
  EXPECT_EQ(phone.Try("LinkIdentity", TokenOf("Bob")), Error::AccountAlreadyLinked);
  // A reset clears the player's progress but not the links. The laptop therefore still finds the
  // phone's account through Ann's token and takes over its id, leaving its own guest account.
  phone.Call("ResetPlayerData");
  EXPECT_FALSE(laptop.LogIn("LoginWithIdentity", ann));
  EXPECT_EQ(laptop.id, phone.id);
}

TEST_F(Accounts, IdentitiesAreEachOthersFriendsAndGuestsNobodys) {
  Session ann = Stranger();
  Session bob = Stranger();
  ann.LogIn("LoginWithIdentity", TokenOf("Ann"));
  bob.LogIn("LoginWithIdentity", TokenOf("Bob", "platform"));
  bob.Call("SetDisplayName", {{"DisplayName", "Bobby"}});
  bob.Call("SaveTrackedData", {{"Data", R"({"Level": 6})"}});
  // This guest exists before Ann asks for her friends, so the single entry found below also proves
  // that guests are not listed.
  EXPECT_TRUE(Guest().Call("GetFriends")["Friends"].empty());
  const Json friends = ann.Call("GetFriends")["Friends"];
  ASSERT_EQ(friends.size(), 1);
  EXPECT_EQ(friends[0]["DisplayName"], "Bobby");
  // The statistic comes from the tracked data Bob saved as a text: its Level of 6 appears as a
  // name and value pair.
  EXPECT_EQ(friends[0]["Statistics"].dump(), R"([{"Name":"Level","Value":6}])");
}

TEST_F(Accounts, AreErasedWithTheirLastLink) {
  const Session session = Guest();
  session.Call("LinkIdentity", TokenOf("Ann"));
  session.Call("AddTags", {{"tag", "organic"}});
  session.Call("SavePlayerFrames", {{"SelectedID", "frame_1"}});
  // No platform link exists, and removing the social one still leaves the device. The account must
  // survive both calls, with its 1500 coins; the device is the last link, and losing it erases the
  // account.
  session.Call("Unlink", {{"Provider", "platform"}});
  session.Call("Unlink", {{"Provider", "social"}});
  EXPECT_EQ(session.Balance(), 1500);
  session.Call("Unlink", {{"Provider", "device"}});
  session.Call("Unlink", {{"Provider", "social"}});
  for (const char* table : {"players", "balances", "documents", "events"})
    EXPECT_EQ(CountRows(table), 0) << table;

  // The seed hands the same id out again, which must not revive the old ticket.
  Restart();
  EXPECT_EQ(Guest().id, session.id);
  EXPECT_EQ(session.Try("GetAccountDetails"), Error::AccountNotFound);
}

TEST_F(Accounts, RevokeOnlyTheirOwnItems) {
  const Session owner = Guest("owner");
  // The purchase's answer is passed on unchanged as the parameters of the revocation, so the thief
  // names exactly the item that the owner holds.
  const Json bought = owner.Call(
      "PurchaseItem", {{"Catalog", "Profiles"}, {"ItemId", "frame_1"}, {"Currency", "CN"}, {"Price", 0}});
  Guest("thief").Call("RevokeInventoryItems", bought);
  EXPECT_EQ(owner.Call("GetInventoryItems")["Items"].size(), 1);
  owner.Call("RevokeInventoryItems", owner.Call("GetInventoryItems"));
  EXPECT_EQ(owner.Call("GetInventoryItems")["Items"].size(), 0);
}

TEST_F(Accounts, ACosmeticIsBoughtOnce) {
  const Session session = Guest();
  const Json frame = {{"Catalog", "Profiles"}, {"ItemId", "frame_3"}, {"Currency", "CN"}, {"Price", 750}};
  session.Call("PurchaseItem", frame);
  EXPECT_EQ(session.Try("PurchaseItem", frame), Error::Refused);
  // 1500 - 750 leaves 750. A refused second purchase that still took its price would leave 0.
  EXPECT_EQ(session.Balance(), 750);
  EXPECT_EQ(session.Call("GetInventoryItems")["Items"].size(), 1);
}

TEST_F(Accounts, CannotFillTheDisk) {
  const Session session = Guest();
  for (int i = 0; i < 205; ++i) session.Call("ExceptionHandler", {{"Data", "oops"}});
  EXPECT_EQ(CountRows("events"), 200);
  // Two different keys are needed because saves are merged: each half fits alone, but the second
  // would bring the stored document to over 80,000 characters. With one key, the new text would
  // merely replace the old.
  const auto half = [](const char* key) {
    return Json{{"data", Json{{key, std::string(40'000, 'x')}}.dump()}};
  };
  session.Call("SavePlayerSettings", half("a"));
  EXPECT_EQ(session.Try("SavePlayerSettings", half("b")), Error::TooLarge);
}

TEST_F(Accounts, TheFolderIsPrivateAndHoldsNoSecret) {
  const Session session = Guest("my-own-device");
  const std::string token = TokenOf("Ann")["Token"];
  // Values set this way outlive a restart, so they are on disk too and must be there before the
  // folder is searched.
  backend->SetSetting("/admins", "[]");
  EXPECT_EQ(fs::status(dataDir).permissions(), fs::perms::owner_all);
  for (const auto& file : fs::directory_iterator(dataDir)) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    const std::string bytes = ReadFile(file.path());
    // The raw bytes are searched, so a secret is found in any table, free page or side file that
    // the folder holds at this moment.
    for (const std::string& secret : {session.ticket, token, {"my-own-device"}, {"secret-word"}}) {
      EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
    }
  }
}

TEST_F(Accounts, ADatabaseErrorIsAnErrorAndUndoesItsCallAlone) {
  const Session session = Guest();
  // Without this table, the purchase and the account details fail inside the database, while
  // currency calls still work.
  OpenStore().exec("DROP TABLE inventory");
  const std::vector<TimedRequest> batch = {
      {{"AddCurrency", session.ticket, R"({"Currency": "CN", "Amount": 1})"}, now},
      {{"PurchaseItem", session.ticket,
        R"({"Catalog": "Profiles", "ItemId": "frame_3", "Currency": "CN", "Price": 750})"},
       now},
      {{"GetAccountDetails", session.ticket, ""}, now},
      {{"AddCurrency", session.ticket, R"({"Currency": "CN", "Amount": 1})"}, now}};
  const auto answers = backend->HandleAll(batch);
  EXPECT_EQ(answers[1].error, Error::Internal);
  EXPECT_EQ(answers[2].error, Error::Internal);
  // 1500 + 1 + 1 = 1502: the failed purchase gave back any price it had taken, and the credits
  // before and after it stayed. Undoing the whole batch would lose the first credit.
  EXPECT_EQ(answers[3].body, R"({"Balance":1502})");
  EXPECT_NE(log.find("PurchaseItem failed"), std::string::npos);
}

TEST_F(Accounts, ADatabaseFromANewerServerIsLeftAlone) {
  // A version far above what this server knows must stop it from starting, and the file must keep
  // its number, so that the newer server can still open it.
  OpenStore().exec("PRAGMA user_version = 1000");
  EXPECT_THROW(Restart(), std::runtime_error);
  EXPECT_EQ(OpenStore().execAndGet("PRAGMA user_version").getInt(), 1000);
}

TEST_F(Accounts, ADamagedDatabaseIsKeptAsideAndAGamesServerStartsAnew) {
  const std::string path = dataDir + "/server.db";
  Guest();
  // Opens the same folder as a game would, with setAsideDamaged on. The clock and the log are the
  // fixture's own, so the name of the kept copy can be foretold and the notice found in the log.
  const auto openInAGame = [this] {
    return Server({.dataDir = dataDir,
                   .defaultsDir = server_support::DefaultsDir(),
                   .clock = [this] { return now; },
                   .seed = 8,
                   .durable = false,
                   .log = [this](const std::string& line) { log += line + "\n"; },
                   .setAsideDamaged = true});
  };
  EXPECT_FALSE(openInAGame().Notice());
  for (const std::string& bytes : {std::string("SQLite format 3, or so it says"), std::string()}) {
    // The server must close its store before the file is swapped beneath it.
    backend.reset();
    ReplacePrivateFile(path, bytes);
    // On a shared server, an empty store is as damaged as any: it stops rather than lose every account.
    EXPECT_THROW(Restart(), std::runtime_error);
    EXPECT_EQ(ReadFile(path), bytes);

    // The kept copy is named after the server's clock. The extra hour in each round gives 090000
    // and then 100000, so the second copy does not meet the first.
    now += kHour;
    const Server server = openInAGame();
    const std::string aside =
        path + (bytes.empty() ? ".damaged-20270115-100000" : ".damaged-20270115-090000");
    ASSERT_TRUE(server.Notice());
    EXPECT_NE(server.Notice()->find("It was kept as " + aside), std::string::npos) << *server.Notice();
    EXPECT_NE(log.find(*server.Notice()), std::string::npos);
    EXPECT_EQ(ReadFile(aside), bytes);
  }
  Restart();
  // True means a new account: the server that refused to start on the damaged file accepts the new
  // store, which knows no devices.
  EXPECT_TRUE(Stranger().LogInAsGuest("device-1"));
}

TEST_F(Accounts, TheQueueKeepsOrderAndDrainsBeforeItEnds) {
  constexpr int kCalls = 200;
  const Session session = Guest();
  std::vector<int> balances;
  // The callbacks write to balances by reference, so it is declared before the queue and outlives
  // it. It is read only after the queue is idle or gone.
  const auto postCalls = [&](CallQueue& queue) {
    for (int i = 0; i < kCalls; ++i) {
      queue.Post(
          {"AddCurrency", session.ticket, R"({"Currency": "FL", "Amount": 1})"},
          [&](const protocol::Answer& answer) { balances.push_back(Json::parse(answer.body)["Balance"]); });
    }
  };
  {
    CallQueue queue(*backend);
    postCalls(queue);
    queue.WaitUntilIdle();
    EXPECT_EQ(balances.size(), kCalls);
    // Nobody waits for these calls: the queue's destructor at the end of the block has to run them
    // all.
    postCalls(queue);
  }
  // Each call adds one flower, so calls run in order give rising balances. From the 30 flowers of
  // a new account, 400 calls end at 430.
  EXPECT_TRUE(std::ranges::is_sorted(balances));
  EXPECT_EQ(balances.back(), 30 + 2 * kCalls);
}

class SettingsDocument : public EmbeddedServerTest {
 protected:
  void WriteOverrides(const std::string& text) const { ReplacePrivateFile(dataDir + "/settings.json", text); }
  Json Fetch() { return Guest().Call("GetOnlineSettings"); }
};

TEST_F(SettingsDocument, TheOperatorsFileIsMergedWatchedAndKeptWhenBroken) {
  // Taken before any override exists, this is the measure for what a merge must keep and what
  // removing the file must restore.
  const Json defaults = Fetch();
  EXPECT_TRUE(defaults["dailyLoginRewards"].is_array());
  WriteOverrides(R"({"todayRewards": {"coins": 7}, "userSettings": null, "admins": [")" + Guest().id +
                 "\"]}");
  const Json merged = Fetch();
  EXPECT_EQ(merged["todayRewards"]["coins"], 7);
  EXPECT_EQ(merged["todayRewards"]["flowers"], defaults["todayRewards"]["flowers"]);
  // A null removes a key from the document. The admins list takes effect but is not sent to
  // players, who only see their own admin flag.
  EXPECT_FALSE(merged.contains("userSettings") || merged.contains("admins"));
  EXPECT_EQ(Guest().Data()["admin"], true);
  EXPECT_EQ(Guest("another").Data()["admin"], false);

  WriteOverrides("{\n\"a\": 1,\n\"b\": oops\n}");
  // A broken file leaves the last good settings in force, not the defaults, and is reported once
  // with the line of the mistake.
  EXPECT_EQ(Fetch(), merged);
  EXPECT_NE(log.find("line 3"), std::string::npos) << log;
  EXPECT_EQ(std::ranges::count(log, '\n'), 1);

  fs::remove(dataDir + "/settings.json");
  EXPECT_EQ(Fetch(), defaults);
}

TEST_F(SettingsDocument, ASetValueReplacesAndSurvivesARestart) {
  // Unlike the operator's file, which is merged, a set value replaces everything at its path: the
  // default flowers disappear from todayRewards.
  backend->SetSetting("/todayRewards", R"({"coins": 1})");
  backend->SetSetting("/list", R"([{"a": 1}, {"a": 2}])");
  // The path counts list elements from 0, so this changes the second element and gives 3 in place
  // of 2.
  backend->SetSetting("/list/1/a", "3");
  backend->SetSetting("/userSettings", "null");
  // A path needs its leading slash and a value must be JSON. Both refusals leave the list as it
  // was, which the check after the restart confirms.
  EXPECT_THROW(backend->SetSetting("list", "1"), std::runtime_error);
  EXPECT_THROW(backend->SetSetting("/list", "oops"), std::runtime_error);
  Restart();
  const Json document = Fetch();
  EXPECT_EQ(document["todayRewards"].dump(), R"({"coins":1})");
  EXPECT_EQ(document["list"].dump(), R"([{"a":1},{"a":3}])");
  EXPECT_FALSE(document.contains("userSettings"));
}

TEST_F(SettingsDocument, KeysOfAnotherKindAreRefusedByName) {
  const Json defaults = Fetch();
  const auto rewardsOfLevel2 = [this] {
    return Guest().Call("GetLevelMaxXPAndRewards", {{"Level", 2}})["levelupRewards"];
  };
  Json usualRewards = rewardsOfLevel2();
  // One good key stands among the bad ones in levelRewards. The expected rewards are therefore the
  // usual ones with this single change.
  usualRewards["levelUpVideoMaxFlowers"] = 7;
  WriteOverrides(
      R"({"todayRewards": [], "dailyLoginRewards": {}, "rooms": [1], "priceInGame": 9, "admins": "all",
                     "newAccount": [1], "levelRewards": {"coins": "many", "packType": 3, "videoMaxFlowers": 7}})");
  const Json document = Fetch();
  for (const char* key : {"todayRewards", "dailyLoginRewards", "rooms", "admins", "newAccount"}) {
    // Some of these keys are not sent to players, so value() turns an absent key into null on both
    // sides instead of throwing.
    EXPECT_EQ(document.value(key, Json()), defaults.value(key, Json())) << key;
    EXPECT_NE(log.find(fmt::format("\"{}\" must", key)), std::string::npos) << key << log;
  }
  EXPECT_NE(log.find(R"("levelRewards/packType" must be a text, not a number)"), std::string::npos) << log;
  EXPECT_EQ(document["priceInGame"], 9);
  EXPECT_EQ(document["levelRewards"]["videoMaxFlowers"], 7);

  const Session session = Guest();
  EXPECT_EQ(session.Balance(), 1500);
  EXPECT_EQ(session.Data()["admin"], false);
  EXPECT_EQ(rewardsOfLevel2(), usualRewards);
}

}  // namespace
}  // namespace server
