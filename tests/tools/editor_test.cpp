/*
 * Tests two editor tools by calling them directly, without starting the game. One reads a player's
 * JSON record into typed fields; the other turns sprites, or a folder of pictures, into the hidden
 * objects of a room. Bad input has to come back as a filled `failure` text and not as an
 * exception.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/system/files.h"
#include "server_support/temp_folder.h"
#include "tools/editor/gs_player_analyzer.h"
#include "tools/editor/hog_helper.h"

namespace {

TEST(PlayerRecordViewer, ReadsWhatTheRecordHoldsAndLeavesTheRestEmpty) {
  GSPlayerAnalyzer analyzer;
  // The coins need more than 32 bits and must survive whole. The flowers are a string and the XP
  // is too large for its field, so both are expected to read as 0 without failing the rest.
  analyzer.JsonString =
      R"({"_id": {"$oid": "x"}, "id": "p1", "displayName": "Ann", "currencies": {"COINS": 5000000000, "FLOWERS": "9"},
          "scriptData": {"level": 7, "xp": 99999999999}})";
  ASSERT_TRUE(analyzer.Start());
  EXPECT_EQ(analyzer.player.id, "p1");
  EXPECT_EQ(analyzer.player.displayName, "Ann");
  EXPECT_EQ(analyzer.player.currencies.COINS, 5'000'000'000);
  EXPECT_EQ(analyzer.player.currencies.FLOWERS, 0);
  EXPECT_EQ(analyzer.player.scriptData.level, 7);
  EXPECT_EQ(analyzer.player.scriptData.xp, 0);
  EXPECT_NE(analyzer.Describe().find("displayName: Ann\n"), std::string::npos);

  // The analyzer still holds Ann's record from above, so each failed start must also clear it. The
  // second text is valid JSON but not an object, and the last one breaks off.
  for (const char* text : {"not json", "[1, 2]", "", "{\"id\": "}) {
    analyzer.JsonString = text;
    EXPECT_FALSE(analyzer.Start()) << text;
    EXPECT_TRUE(analyzer.player.id.empty());
    EXPECT_EQ(analyzer.player.scriptData.level, 0);
    EXPECT_FALSE(analyzer.failure.empty());
  }
}

TEST(HiddenObjectBuilder, ListsEveryObjectOnEachFillOfTheRoom) {
  tools::HOGHelper helper;
  // Two scenes, the first with a and b, the second with c. They end up in one list, where `parent`
  // is the scene's index.
  helper.SpritesList = {{{{"a", 50, 50}, {"b", 10, 300}}}, {{{"c", 0, 0}}}};
  helper.roomIndex = 4;
  helper.roomName = "Fern Glade";
  helper.InstantiateImageObjects();
  ASSERT_EQ(helper.AllSceneObjects.size(), 3U);
  EXPECT_EQ(helper.AllSceneObjects[2].parent, 1);
  EXPECT_EQ(helper.AllSceneObjects[0].size, 50);
  // The 10 by 300 sprite comes down to 90, while the 50 by 50 one keeps its size.
  EXPECT_EQ(helper.AllSceneObjects[1].size, 90);
  tools::HOGRoomDefinition room;
  helper.FillRoomDefinition(room);
  // Filling again appends to the names instead of replacing them, so three objects give six names.
  helper.FillRoomDefinition(room);
  EXPECT_EQ(room.RoomIndex, 4);
  EXPECT_EQ(room.HOGObjectNames, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
  // The custom list holds indices into `AllSceneObjects`: 2 is c, and 7 lies past the three
  // objects and has to be passed over.
  helper.CustomList = {2, 7};
  helper.SetButtonOnClicks();
  EXPECT_TRUE(helper.AllSceneObjects[2].button);
  EXPECT_FALSE(helper.AllSceneObjects[0].button);
  helper.AddCustomList(room);
  EXPECT_EQ(room.HOGObjectNames.back(), "c");
  EXPECT_EQ(tools::ObjectName("fern_glade_alarm_clock", "fern_glade"), "Alarm Clock");
}

TEST(HiddenObjectBuilder, WritesARoomsEntriesFromAFolderOfPictures) {
  const server_support::TempFolder folder;
  std::filesystem::create_directories(folder.Path() + "/1");
  std::filesystem::create_directories(folder.Path() + "/2");
  engine::Files::Write(folder.Path() + "/1/fern_glade_teapot.svg", R"(<svg width="64" height="48"/>)");
  engine::Files::Write(folder.Path() + "/2/fern_glade_old_boot.svg", R"(<svg width="20" height="70"/>)");
  engine::Files::Write(folder.Path() + "/2/notes.txt", "not a picture");
  const tools::HOGBuild build = tools::BuildHiddenObjects(folder.Path(), "fern_glade");
  ASSERT_TRUE(build.failure.empty()) << build.failure;
  const nlohmann::json written = nlohmann::json::parse(build.json);
  const nlohmann::json& scenes = written["hidden_objects.json"]["fern_glade"];
  ASSERT_EQ(scenes.size(), 2U);
  // Folder 2 becomes scene 1: scenes count from 0, picture names from 1.
  EXPECT_EQ(scenes[1]["picture"], "hidden/fern_glade_2");
  EXPECT_EQ(scenes[1]["objects"][0]["name"], "Old Boot");
  // The longer side of the 20 by 70 picture.
  EXPECT_EQ(scenes[1]["objects"][0]["size"], 70);
  EXPECT_EQ(scenes[0]["objects"].size(), 1U);
  EXPECT_EQ(written["rooms.json"]["name"], "Fern Glade");

  EXPECT_FALSE(tools::BuildHiddenObjects(folder.Path() + "/missing", "fern_glade").failure.empty());
  EXPECT_FALSE(tools::BuildHiddenObjects(folder.Path(), "../etc").failure.empty());
}

}  // namespace
