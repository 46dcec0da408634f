#include "server/session.h"
#include "server_support/server_process.h"
#include "server_support/wire_client.h"

namespace server {
namespace {

struct Step {
  const char* call;
  std::string body;
  /// The answer must hold at least this; null stands for a key that must be absent.
  const char* answer = "{}";
};

struct Story {
  const char* name;
  std::vector<Step> steps;
};

struct Refusal {
  const char* call;
  std::string body;
  Error error;
};

constexpr const char* kNewAccount = R"({
  "currencies": {"COINS": 1500, "FLOWERS": 30},
  "data": {"level": 1, "xp": 0, "admin": false, "settings": {}, "trackedData": {},
           "powerupsCollection": [{"ID": "singleDaub", "Amount": 4}, {}, {}, {}, {}, {}, {"ID": "instantBingo"}],
           "customAvatarURL": null, "hogRoom_2": null, "avatarsData": {"unlockedAvatars": ""},
           "daubersData": {"selectedDauber": ""}, "framesData": {"unlockedFrames": ""}}})";

std::string Embedded(const char* json, const char* key = "Data") { return Json{{key, json}}.dump(); }

std::string Purchase(const char* item, int price, const char* currency = "CN") {
  return Json{{"Catalog", "Profiles"}, {"ItemId", item}, {"Currency", currency}, {"Price", price}}.dump();
}

std::vector<Story> Stories() {
  return {
      {"a new account",
       {{"GetPlayerProfile", R"({"NewlyCreated": true})", R"({"level": 1, "displayName": ""})"},
        {"GetAccountDetails", "", kNewAccount},
        {"GetFriends", "", R"({"Friends": []})"},
        {"GetOnlineSettings", "", R"({"admins": null, "androidGameVersion": "1.0"})"}}},
      {"currencies",
       {{"AddCurrency", R"({"Currency": "CN", "Amount": 0})", R"({"Balance": 1500})"},
        {"AddCurrency", R"({"Currency": "CN", "Amount": 2147483647})", R"({"Balance": 2147483647})"},
        {"SubtractCurrency", R"({"Currency": "FL", "Amount": 30})", R"({"Balance": 0})"},
        {"GetPlayerProfile", R"({"NewlyCreated": true})"},
        {"GetAccountDetails", "", R"({"currencies": {"COINS": 2147483647, "FLOWERS": 0}})"}}},
      {"tracked data",
       {{"SaveTrackedData", Embedded(R"({"totalBingos": 4, "totalCards": 9, "RewardedVideos": 1})")},
        {"SaveTrackedData", Embedded(R"({"totalBingos": 5, "RewardedVideos": 1, "XP": 20, "Level": 3})")},
        {"GetPlayerProfile", "", R"({"level": 3})"},
        {"GetAccountDetails", "", R"({"data": {"level": 3, "xp": 20, "trackedData":
           {"totalBingos": 5, "totalCards": 9, "RewardedVideos": 2, "Level": null}}})"}}},
      {"level caps",
       {{"GetLevelMaxXPAndRewards", R"({"Level": 1})",
         R"({"xp": 150, "levelupRewards": {"coinsReward": 200}})"},
        {"GetLevelMaxXPAndRewards", R"({"Level": 2})",
         R"({"xp": 200, "levelupRewards": {"coinsReward": 250}})"},
        {"GetLevelMaxXPAndRewards", R"({"Level": 3})", R"({"xp": 400})"},
        {"GetLevelMaxXPAndRewards", R"({"Level": 2147483647})",
         R"({"xp": 2147483647, "levelupRewards": {"coinsReward": 2500}})"}}},
      {"power-ups",
       {{"SavePowerupsCollection", Embedded(R"([{"ID": "old", "Amount": 1}])")},
        {"SavePowerupsCollection", Embedded(R"([{"ID": "b", "Amount": 2}])")},
        {"ModifyPowerups", Embedded(R"([{"ID": "a", "Amount": 1}, {"ID": "b", "Amount": 3}])")},
        {"GetAccountDetails", "",
         R"({"data": {"powerupsCollection": [{"ID": "b", "Amount": 5}, {"ID": "a", "Amount": 1}]}})"}}},
      {"cosmetics",
       {{"PurchaseItem", Purchase("avatar_10", 1000),
         R"({"Items": [{"ItemId": "avatar_10", "UsesIncrementedBy": 1}]})"},
        {"PurchaseItem", Purchase("avatar_1", 0), R"({"Items": [{"ItemId": "avatar_1"}]})"},
        {"PurchaseItem", Purchase("avatar_1", 0), R"({"Items": [{"ItemId": "avatar_1"}]})"},
        {"SavePlayerSelectedAvatar", R"({"SelectedID": "avatar_10"})"},
        {"SavePlayerFrames", R"({"SelectedID": "frame_2"})"},
        {"GetAccountDetails", "", R"({"currencies": {"COINS": 500}, "data": {
           "avatarsData": {"selectedAvatar": "avatar_10", "unlockedAvatars": "avatar_10,avatar_1"},
           "framesData": {"selectedFrame": "frame_2", "unlockedFrames": ""}}})"}}},
      {"saves and a reset",
       {{"SetDisplayName", R"({"DisplayName": "Zoë'); DROP TABLE players; --"})"},
        {"SetAvatarUrl", R"({"Url": "https://example.com/me.png"})"},
        {"SavePlayerSettings", Embedded(R"({"a": "1", "b": "2"})", "data")},
        {"SavePlayerSettings", Embedded(R"({"b": "3"})", "data")},
        {"SaveHOGProgress", R"({"RoomIndex": 2, "Data": "{\"collectedStars\": 6}"})"},
        {"SaveTrackedData", Embedded(R"({"Level": 4, "XP": 1, "totalCards": 2})")},
        {"ModifyPowerups", Embedded(R"([{"ID": "a", "Amount": 1}])")},
        {"PurchaseItem", Purchase("frame_3", 750)},
        {"WritePlayerEvent", R"({"EventName": "hello", "Body": {"a": 1}})"},
        {"GetAccountDetails", "", R"({"data": {"settings": {"a": "1", "b": "3"}, "hogRoom_0": null,
           "hogRoom_2": {"collectedStars": 6}, "customAvatarURL": "https://example.com/me.png"}})"},
        {"SetAvatarUrl", R"({"Url": "-"})"},
        {"ResetPlayerData", ""},
        {"GetAccountDetails", "", kNewAccount},
        {"GetInventoryItems", "", R"({"Items": []})"},
        {"GetPlayerProfile", "", R"({"displayName": "Zoë'); DROP TABLE players; --"})"}}},
  };
}

std::vector<Refusal> Refusals() {
  return {
      {"NoSuchCall", "", Error::UnknownCall},
      {"GetFriends", "{", Error::BadRequest},
      {"GetFriends", "[]", Error::BadRequest},
      {"GetFriends", "{\"a\":" + std::string(20'000, '[') + std::string(20'000, ']') + "}",
       Error::BadRequest},
      {"LoginWithDevice", R"({"DeviceId": "", "CreateAccount": true})", Error::BadRequest},
      {"LoginWithDevice", R"({"DeviceId": "unknown"})", Error::AccountNotFound},
      {"LoginWithIdentity", R"({"Token": "guess", "CreateAccount": true})", Error::InvalidToken},
      {"SignIn", R"({"Provider": "device", "Name": "a", "Password": "b"})", Error::BadRequest},
      {"GetAccountDetails", R"({"ID": "somebody"})", Error::Forbidden},
      {"ResetPlayerData", R"({"PlayFabId": "somebody"})", Error::Forbidden},
      {"RevokeInventoryItems", R"({"Items": [{"PlayFabId": "somebody", "ItemInstanceId": "1"}]})",
       Error::Forbidden},
      {"AddCurrency", R"({"Currency": "CN", "Amount": -1})", Error::BadRequest},
      {"AddCurrency", R"({"Currency": "CN", "Amount": 1.5})", Error::BadRequest},
      {"AddCurrency", R"({"Currency": "CN", "Amount": 4294967297})", Error::BadRequest},
      {"AddCurrency", R"({"Currency": "COINS", "Amount": 1})", Error::BadRequest},
      {"SubtractCurrency", R"({"Currency": "CN", "Amount": -1})", Error::BadRequest},
      {"SubtractCurrency", R"({"Currency": "CN", "Amount": 1501})", Error::InsufficientFunds},
      {"PurchaseItem", Purchase("avatar_16", 6000), Error::InsufficientFunds},
      {"PurchaseItem", Purchase("avatar_16", 1), Error::WrongPrice},
      {"PurchaseItem", Purchase("avatar_1", 0, "FL"), Error::WrongPrice},
      {"PurchaseItem", Purchase("avatar_17", 0), Error::ItemNotFound},
      {"SavePlayerFrames", R"({"SelectedID": "avatar_1"})", Error::ItemNotFound},
      {"SetDisplayName", R"({"DisplayName": " "})", Error::BadRequest},
      {"SetAvatarUrl", R"({"Url": "file:///etc/passwd"})", Error::BadRequest},
      {"SaveTrackedData", Embedded(R"({"Level": 9, "totalCards": "many"})"), Error::BadRequest},
      {"ModifyPowerups", Embedded(R"([{"ID": "a", "Amount": 1}, {"ID": "b", "Amount": -1}])"),
       Error::BadRequest},
      {"UnlockContainer", R"({"ItemInstanceId": "2"})", Error::ItemNotFound},
      {"ReadMessage", R"({"ID": "1 "})", Error::ItemNotFound},
      {"ReadAndClaimAllMessages", R"({"IDs": "[\"1\", 2]"})", Error::BadRequest},
      // Last, since over HTTP it ends the connection.
      {"ResetPlayerData", std::string(protocol::kMaxBodyBytes, ' ') + "{}", Error::TooLarge},
  };
}

bool Holds(const Json& actual, const Json& expected) {
  if (expected.is_array()) return actual.is_array() && std::ranges::equal(actual, expected, Holds);
  if (!expected.is_object()) return actual == expected;
  for (const auto& [key, value] : expected.items()) {
    if (actual.contains(key) ? value.is_null() || !Holds(actual[key], value) : !value.is_null()) return false;
  }
  return actual.is_object();
}

enum class Way { Embedded, Process };

class Contract : public EmbeddedServerTest, public testing::WithParamInterface<Way> {
 protected:
  Session Connect(const std::string& device) {
    if (GetParam() == Way::Embedded) return Guest(device);
    if (!process) process.emplace(folder.Path() + "/process");
    const auto client = std::make_shared<server_support::WireClient>(process->Url());
    Session session{[client](const protocol::Request& request) { return client->Call(request); }};
    session.LogInAsGuest(device);
    return session;
  }

  std::optional<server_support::ServerProcess> process;
};

TEST_P(Contract, AnswersWhatTheGameReliesOn) {
  for (const Story& story : Stories()) {
    const Session session = Connect(story.name);
    for (const Step& step : story.steps) {
      const protocol::Answer answer = session.transport({step.call, session.ticket, step.body});
      ASSERT_TRUE(answer.Ok()) << story.name << ", " << step.call << ": " << answer.message;
      EXPECT_TRUE(Holds(Json::parse(answer.body), Json::parse(step.answer)))
          << story.name << ", " << step.call << ": " << answer.body;
    }
  }
}

/// The account details without what counts down by itself: the seconds that each message and each event has
/// left.
Json Lasting(Json details) {
  for (Json& message : details["data"]["inbox"]["messages"]) message.erase("expiration");
  for (Json& event : details["data"]["events"]) event.erase("remainingTime");
  return details;
}

TEST_P(Contract, RefusesBadRequestsAndChangesNothing) {
  const Session session = Connect("device");
  session.Call("SavePowerupsCollection", {{"Data", R"([{"ID": "a", "Amount": 1}])"}});
  const Session observer = Connect("device");
  const Json before = Lasting(observer.Call("GetAccountDetails", {{"ID", observer.id}}));
  EXPECT_EQ(session.transport({"GetAccountDetails", "", ""}).error, Error::InvalidTicket);
  EXPECT_EQ(session.transport({"ResetPlayerData", session.id, ""}).error, Error::InvalidTicket);
  for (const Refusal& refusal : Refusals()) {
    SCOPED_TRACE(refusal.call + (" " + refusal.body.substr(0, 100)));
    const protocol::Answer answer = session.transport({refusal.call, session.ticket, refusal.body});
    EXPECT_EQ(answer.error, refusal.error);
    EXPECT_FALSE(answer.message.empty());
    EXPECT_EQ(Lasting(observer.Call("GetAccountDetails")), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Server, Contract, testing::Values(Way::Embedded, Way::Process),
                         [](const auto& test) {
                           return test.param == Way::Embedded ? "Embedded" : "Process";
                         });

}  // namespace
}  // namespace server
