/*
 * Checks how an event's stock of tools grows from day to day. The constructor schedules one event
 * that begins at the current test time, with 20 starting tools and 15 a day. The tests then read
 * the stock, spend from it by saving, and move the clock.
 */
#include <fmt/format.h>

#include "server/session.h"

namespace server {
namespace {

constexpr Time kOneDay = 86'400'000;

class CocktailTools : public EmbeddedServerTest {
 protected:
  CocktailTools() {
    backend->SetSetting("/eventSchedule",
                        fmt::format(R"([{{"name": "DiradUzar", "start": {}, "length": 2592000,
        "every": 2592000, "announce": 0, "startingTools": 20, "dailyTools": 15,
        "data": {{"type": "CocktailGame", "rounds": [{{"rewards": [],
          "cocktailRewards": [{{"progress": 5, "amount": [1, 1]}}, {{"progress": 5, "amount": [1, 1]}},
                              {{"progress": 5, "amount": [1, 1]}}]}}],
          "finalRewards": [{{"id": "Coin", "amount": 1}}, {{"id": "Flowers", "amount": 1}}]}}}}])",
                                    now));
    player = Guest();
  }

  std::string EventId() const {
    const Json data = player.Data();
    for (const Json& record : data.at("events")) {
      if (record.at("name") == "DiradUzar") return record.at("id");
    }
    ADD_FAILURE() << "no cocktail event";
    return {};
  }
  void PassDays(int days) {
    // A ticket lasts 24 hours, so the player has to sign in again after the clock moves.
    now += days * kOneDay;
    player = Guest();
  }
  int Tools() const { return player.Call("GetEventData", {{"id", EventId()}}).at("tool"); }
  void Save(int tools) const {
    // Saves the document as it was read, with only the tool count changed.
    Json document = player.Call("GetEventData", {{"id", EventId()}});
    document["tool"] = tools;
    player.Call("SaveEventData", {{"id", EventId()}, {"data", document.dump()}});
  }

  Session player;
};

TEST_F(CocktailTools, AStartingStockThenOneTopUpEachDay) {
  EXPECT_EQ(Tools(), 20);
  EXPECT_EQ(Tools(), 20);
  Save(3);
  EXPECT_EQ(Tools(), 3);

  PassDays(1);
  // What was left is kept and topped up once: 3 + 15 = 18, and a second read adds nothing.
  EXPECT_EQ(Tools(), 18);
  EXPECT_EQ(Tools(), 18);
  Save(0);
  EXPECT_EQ(Tools(), 0);

  // Days away add up to one top-up, not one a day.
  PassDays(3);
  EXPECT_EQ(Tools(), 15);
}

TEST_F(CocktailTools, TheTopUpIsKeptWithoutASave) {
  EXPECT_EQ(Tools(), 20);
  PassDays(1);
  EXPECT_EQ(Tools(), 35);
  Restart();
  player = Guest();
  // 20 + 15 = 35 was only read, not saved, yet it survives the restart without another top-up.
  EXPECT_EQ(Tools(), 35);
}

}  // namespace
}  // namespace server
