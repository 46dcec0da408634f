/*
 * Checks how an event's content file is read and kept, and how bought tools reach the player. Pack
 * builds a file in memory from a manifest and a list of files, and the reader must take it whole
 * or refuse it. ClickerTools holds purchases as owed until they are reported delivered. The last
 * tests launch the game and follow the content through a damaged local copy and a failed download.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/system/files.h"
#include "engine/system/prefs.h"
#include "events/clicker/clicker_tools.h"
#include "events/content/event_content_pack.h"
#include "events/events_manager.h"
#include "support/game_test.h"

namespace {

/// A content file of the given manifest and files, in the order given.
std::string Pack(nlohmann::json manifest, const std::vector<std::pair<std::string, std::string>>& files) {
  manifest["files"] = nlohmann::json::array();
  std::string body;
  for (const auto& [name, bytes] : files) {
    // The manifest gives sizes but no offsets, so a file starts where the ones before it end.
    // Entries and bytes must therefore be added in the same order: with kFiles, park.jpg starts at
    // byte 7 of the body and bone.png at 11.
    manifest["files"].push_back({{"name", name}, {"size", bytes.size()}, {"width", 10}, {"height", 20}});
    body += bytes;
  }
  const std::string head = manifest.dump();
  std::string length(4, '\0');
  // The length is written lowest byte first, whatever the machine's own order: 300 becomes 2C 01
  // 00 00 in hexadecimal.
  for (int i = 0; i < 4; ++i) length[i] = char(head.size() >> (8 * i));
  return "PVEVENT1" + length + head + body;
}

// Every file named here is in kFiles, as the reader demands. Tests that expect a refusal start
// from this manifest and spoil one thing.
nlohmann::json Manifest() {
  return {
      {"eventName", "DevazerivEvuve"},     {"eventType", "ClickerGame"},
      {"eventMusic", "music.ogg"},         {"background", "park.jpg"},
      {"sprites", {{"bone", "bone.png"}}}, {"spriteLists", {{"tileIdleSprites", {"bone.png", "park.jpg"}}}}};
}

const std::vector<std::pair<std::string, std::string>> kFiles = {
    {"music.ogg", "OggS..."}, {"park.jpg", "JPEG"}, {"bone.png", "PNG!"}};

TEST(EventContentPack, ReadsItsFieldsAndFiles) {
  // The pack's files are views into these bytes.
  const std::string bytes = Pack(Manifest(), kFiles);
  const auto pack = ReadEventContentPack(bytes);
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->eventType, "ClickerGame");
  EXPECT_EQ(pack->files.at("bone.png"), "PNG!");
  EXPECT_EQ(pack->sprites.at("bone"), "bone.png");
  EXPECT_EQ(pack->spriteLists.at("tileIdleSprites").size(), 2);
  EXPECT_EQ(pack->sizes.at("park.jpg").second, 20);
}

TEST(EventContentPack, RefusesAnyDamage) {
  const std::string good = Pack(Manifest(), kFiles);
  EXPECT_FALSE(ReadEventContentPack(good + "x")) << "bytes left over";
  EXPECT_FALSE(ReadEventContentPack(good.substr(0, good.size() - 1)));
  EXPECT_FALSE(ReadEventContentPack("PVEVENT2" + good.substr(8)));
  EXPECT_FALSE(ReadEventContentPack(""));
  // Replaces one field and packs the file anew, so that the length and sizes still agree and only
  // the changed value can cause the refusal.
  const auto with = [&](const char* key, nlohmann::json value) {
    nlohmann::json manifest = Manifest();
    manifest[key] = std::move(value);
    return ReadEventContentPack(Pack(manifest, kFiles)).has_value();
  };
  EXPECT_FALSE(with("background", "missing.png"));
  EXPECT_FALSE(with("eventType", 3));
  EXPECT_FALSE(with("sprites", {{"bone", "../bone.png"}}));
  EXPECT_FALSE(with("spriteLists", {{"tiles", "bone.png"}}));
  EXPECT_FALSE(
      ReadEventContentPack(Pack(Manifest(), {{"music.ogg", "a"}, {"park.jpg", "b"}, {"park.jpg", "c"}})));
  EXPECT_FALSE(ReadEventContentPack(Pack(Manifest(), {{"music.ogg", "a"}, {"../park.jpg", "b"}})));
}

class ClickerToolsTest : public GameTest {};

TEST_F(ClickerToolsTest, BoughtToolsAreDeliveredOnceAcrossALostAnswer) {
  LoadScene("<Node/>");
  // The same order owed twice counts once, which makes 10 + 3 = 13 and not 23.
  ClickerTools::Owe(10, "offer@1");
  ClickerTools::Owe(10, "offer@1");
  ClickerTools::Owe(3, "offer@2");
  EXPECT_EQ(ClickerTools::Owed(), 13);

  ClickerUserData progress;
  progress.tool = 2;
  // ApplyOwed adds the 13 to the 2 already held and returns the orders it carried, but the debt
  // stands until Delivered is called with them. If the save failed in between, the purchase would
  // still be owed.
  const std::vector<std::string> carried = ClickerTools::ApplyOwed(progress);
  EXPECT_EQ(progress.tool, 15);
  EXPECT_EQ(carried.size(), 2);
  // The save's answer is lost: the next fetch reads the saved document, which names both purchases.
  ClickerUserData saved = *ClickerUserData::FromDocument(progress.ToDocument());
  // The saved record lists both orders, so applying the same debt again adds nothing.
  ClickerTools::ApplyOwed(saved);
  EXPECT_EQ(saved.tool, 15);
  ClickerTools::Delivered(carried);
  EXPECT_EQ(ClickerTools::Owed(), 0);

  // Text that does not parse as JSON, here a list without its closing bracket, counts as nothing
  // owed.
  engine::Prefs::SetString("CLICKERGAME_OWED_TOOLS", "[{\"order\": 3}, 7, {\"order\": \"x\", \"tools\": -4}");
  EXPECT_EQ(ClickerTools::Owed(), 0);
}

}  // namespace

namespace {

class KeptContent : public GameTest {};

TEST_F(KeptContent, ADamagedCopyIsReplacedByTheServersOne) {
  Launch();
  const std::string kept = engine::Files::Data("event-DevazerivEvuve.content");
  // The copy has the right opening mark but ends within the four length bytes. It has to be in
  // place before the event is opened, since that is when it gets replaced.
  engine::Files::Write(kept, "PVEVENT1\x05");
  Play(
      "include steps/reach-event-level.play\ntap #ClickerGameBTN\nuntil #clickerGame_MENU 20\nuntil "
      "#howToPlayPUP");
  const std::optional<std::string> bytes = engine::Files::Read(kept);
  ASSERT_TRUE(bytes);
  const std::optional<EventContentPack> pack = ReadEventContentPack(*bytes);
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->eventType, "ClickerGame");
}

TEST_F(KeptContent, AFailedDownloadKeepsItsReasonUntilTheNextAnsweredOne) {
  Launch();
  Play("include steps/reach-event-level.play\nfail GetEventContent\ntap #ClickerGameBTN\nuntil #okPopup 20");
  auto& events = *Quorin::Event::EventsManager::Instance;
  EXPECT_TRUE(events.GetDownloadError("DevazerivEvuve").has_value());
  // Errors are kept by event name, so one event's failed download leaves the other without an
  // error.
  EXPECT_FALSE(events.GetDownloadError("DiradUzar").has_value());
  Play("fail none\ntap #okPopup/okBTN\ntap #ClickerGameBTN\nuntil #clickerGame_MENU 20");
  EXPECT_FALSE(events.GetDownloadError("DevazerivEvuve").has_value());
}

}  // namespace
