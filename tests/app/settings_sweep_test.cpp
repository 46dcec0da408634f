// Each key of the default settings document is removed, and given the wrong type, in a game of its own.
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/system/files.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"

namespace {

using Json = nlohmann::json;

constexpr bool kSanitized = __has_feature(address_sanitizer);
constexpr size_t kShards = kSanitized ? 2 : 8;
/// The sanitizers make a game much slower, so they see a sample. It is odd, to mix both damages.
constexpr size_t kStride = kSanitized ? 61 : 1;

struct Damage {
  Json::json_pointer key;
  /// Null removes the key.
  Json value;
};

/// One element of a list stands for its like, and one wrong type for all, unless PLUMVALE_FULL_SWEEP is set.
class DamageList {
 public:
  explicit DamageList(const Json& document) { AddInner(document, Json::json_pointer(), ""); }

  std::vector<Damage> damages;

 private:
  /// A key's shape is its path without the places in lists.
  void AddInner(const Json& parent, const Json::json_pointer& path, const std::string& shape) {
    if (parent.is_primitive()) return;
    for (const auto& [name, value] : parent.items()) {
      const std::string innerShape = shape + "/" + (parent.is_array() ? "" : name);
      if (shapes.insert(innerShape).second || full) Add(path / name, value);
      AddInner(value, path / name, innerShape);
    }
  }

  void Add(const Json::json_pointer& key, const Json& value) {
    damages.push_back({key, nullptr});
    for (const Json& wrong : {Json("seven"), Json(7), Json(true), Json::array({7}), Json{{"seven", 7}}}) {
      if (std::string_view(wrong.type_name()) == value.type_name()) continue;
      damages.push_back({key, wrong});
      if (!full) break;
    }
  }

  bool full = std::getenv("PLUMVALE_FULL_SWEEP") != nullptr;
  std::set<std::string> shapes;
};

/// The operator's file that does the damage: a merge patch, in which null removes a key but a list is
/// replaced whole.
Json Overrides(Json document, const Damage& damage) {
  // The second room's record moves up, and would lock the first room.
  if (damage.key.to_string() == "/rooms/0") document["rooms"][1]["requiredLevel"] = 1;
  const bool inList = std::regex_search(damage.key.to_string(), std::regex("/[0-9]+(/|$)"));
  if (damage.value.is_null() && inList)
    return document.patch(Json::array({{{"op", "remove"}, {"path", damage.key.to_string()}}}));
  document[damage.key] = damage.value;
  return document;
}

std::string ScriptFor(const Damage& damage) {
  const std::string key = damage.key.to_string();
  // The events start at level 5: each is opened, and left, before the way into a round.
  if (key.starts_with("/eventSchedule")) {
    return "include steps/reach-event-level.play\ninclude steps/close-event-popups.play\n"
           "if #ClickerGameBTN tap #ClickerGameBTN\nwait 3\nif #howToPlayPUP back\nwait 0.5\n"
           "if #closeButton tap #closeButton\nwait 2\nif #okPopup back\nwait 1\n"
           "if #CocktailGameBTN tap #CocktailGameBTN\nwait 3\nif #howToPlayPUP back\nwait 0.5\n"
           "if #closeButton tap #closeButton\nwait 2\nif #okPopup back\nwait 1\n"
           "enter-round\ndaub 1";
  }
  std::string script = "include steps/agree.play\ntap #guestBTN\n";
  // The login waits for these two. The server refuses them of another type, and then the defaults hold.
  if ((key == "/todayRewards" || key == "/dailyLoginRewards") && damage.value.is_null())
    return script + "wait 12\nabsent #Lobby_MENU\nabsent #Loading_MENU";
  if (key == "/androidGameVersion" && damage.value.is_null()) script += "until #updatesPUP\nback\n";
  script += "tap #skipTutorialBTN\n";
  // A new player is shown no offers, so they are read at the next login.
  if (key.starts_with("/offersShop")) {
    script += "relaunch\ninclude steps/back-to-lobby.play\n";
    for (int round = 0; round < 2; ++round) {
      for (const char* popup :
           {"dailyRewardPUP", "dailySpinPUP", "boosterWelcomePUP", "singleOfferPUP", "groupOfferPUP"})
        script += fmt::format("if #{} back\nwait 1\n", popup);
    }
    script += "if #offerSlotBTN tap #offerSlotBTN\nwait 0.3\nback\nwait 0.1\n";
  }
  // The album reads its settings at login; below level 4 its button tells that it is locked.
  if (key.starts_with("/collectiblesSettings"))
    script += "tap #CollectiblesBTN\nuntil #CollectiblesLobbyLockedUIE\n";
  for (const char* button : {"DailyBonusBTN", "wheelBTN", "addCoinsBTN", "addFlowersBTN", "addPowerupsBTN",
                             "bundlesBTN", "InboxBTN", "QuestsBTN", "MissionsBTN"}) {
    script += fmt::format("if #{0} tap #{0}\nwait 0.3\nback\nwait 0.1\nif #dailySpinPUP back\n", button);
  }
  return script + "enter-round\ndaub 1";
}

class SettingsSweep : public GameTest, public testing::WithParamInterface<size_t> {};

TEST_P(SettingsSweep, NoDamagedKeyBreaksTheWayIntoARound) {
  const Json defaults =
      Json::parse(engine::Files::Read(engine::Files::Asset("server/settings.json")).value());
  const std::vector<Damage> damages = DamageList(defaults).damages;
  RecordProperty("damages", static_cast<int>(damages.size()));
  ASSERT_GT(damages.size(), kShards * kStride);

  for (size_t i = GetParam() * kStride; i < damages.size(); i += kShards * kStride) {
    const Damage& damage = damages[i];
    SCOPED_TRACE(damage.key.to_string() + " = " + damage.value.dump());
    const server_support::TempFolder folder;
    engine::Files::Write(folder.Path() + "/settings.json", Overrides(defaults, damage).dump());
    Launch({.dataFolder = folder.Path()});
    EXPECT_NO_THROW({
      Play(ScriptFor(damage));
      driver->Quit();
    });
    driver.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, SettingsSweep, testing::Range<size_t>(0, kShards));

}  // namespace
