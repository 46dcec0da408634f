/*
 * Turns a folder of pictures into the JSON that describes a hidden-object room. Each subfolder is
 * one scene: its pictures are measured, laid out on a grid by HOGHelper and written with names
 * made from their file names. BuildHiddenObjects drives the steps, and their order matters, since
 * the buttons and the room definition are taken from the objects that InstantiateImageObjects
 * creates.
 */
#include "tools/editor/hog_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

namespace tools {
namespace {

namespace fs = std::filesystem;

constexpr int kSceneWidth = 1280, kSceneHeight = 720, kColumns = 6, kMargin = 120;
constexpr int kLargestObject = 90, kSmallestObject = 40;
constexpr int kPngSizeOffset = 16, kPngHeaderBytes = 24;

// PNG stores its sizes with the highest byte first: 00 00 02 80 gives 2 * 256 + 128 = 640. The
// cast keeps bytes from 0x80 up from turning negative. The caller makes sure that four bytes
// follow `at`.
int ReadPngSide(const std::string& bytes, size_t at) {
  int side = 0;
  for (size_t i = 0; i < 4; ++i) side = side << 8 | static_cast<unsigned char>(bytes[at + i]);
  return side;
}

/// The picture's own size; 0 by 0 when the file does not say.
HOGPicture ReadPicture(const fs::path& file) {
  HOGPicture picture{.name = file.stem().string()};
  std::ifstream stream(file, std::ios::binary);
  std::string head(4096, '\0');
  stream.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Cut to what was really read, so that the length check below holds for files shorter than the
  // buffer.
  head.resize(static_cast<size_t>(stream.gcount()));
  if (file.extension() == ".png" && head.size() >= kPngHeaderBytes) {
    picture.width = ReadPngSide(head, kPngSizeOffset);
    picture.height = ReadPngSide(head, kPngSizeOffset + 4);
  } else if (file.extension() == ".svg") {
    std::smatch match;
    // Matches plain numbers only, with the width ahead of the height. A width of "64.5" becomes
    // 64, while "64px" does not match and leaves the size at 0 by 0.
    const std::regex side(R"rx(<svg[^>]*?\bwidth="([0-9.]+)"[^>]*?\bheight="([0-9.]+)")rx");
    if (std::regex_search(head, match, side)) {
      picture.width = static_cast<int>(std::stod(match[1]));
      picture.height = static_cast<int>(std::stod(match[2]));
    }
  }
  return picture;
}

}  // namespace

// With the room tulip_meadow, "tulip_meadow_red_hat" becomes "Red Hat". A name without the room's
// prefix is kept whole.
std::string ObjectName(const std::string& pictureName, const std::string& roomId) {
  std::string name = pictureName;
  if (name.starts_with(roomId + "_")) name.erase(0, roomId.size() + 1);
  std::ranges::replace(name, '_', ' ');
  for (size_t i = 0; i < name.size(); ++i) {
    if (i == 0 || name[i - 1] == ' ')
      name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return name;
}

void HOGHelper::InstantiateImageObjects() {
  for (size_t list = 0; list < SpritesList.size(); ++list) {
    const std::vector<HOGPicture>& pictures = SpritesList[list].List;
    // Rounds up: 8 pictures need (8 + 5) / 6 = 2 rows.
    const int rows = std::max(1, (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns);
    for (size_t i = 0; i < pictures.size(); ++i) {
      const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      // The longer side decides the size: 64 by 30 gives 64, 512 by 512 is cut to 90, and a
      // picture of unknown size gets 90 as well.
      const int side = std::max(pictures[i].width, pictures[i].height);
      // Spreads the grid between the margins. Of 8 pictures, the one at index 7 has column 1 and
      // row 1, so x = 120 + 1040 / 5 = 328 and y = 120 + 480 / 1 = 600. The inner max avoids a
      // division by zero when there is a single row.
      AllSceneObjects.push_back(
          {.name = pictures[i].name,
           .parent = static_cast<int>(list),
           .size = side > 0 ? std::clamp(side, kSmallestObject, kLargestObject) : kLargestObject,
           .x = kMargin + column * (kSceneWidth - 2 * kMargin) / std::max(kColumns - 1, 1),
           .y = kMargin + row * (kSceneHeight - 2 * kMargin) / std::max(rows - 1, 1)});
    }
  }
}

void HOGHelper::FillRoomDefinition(HOGRoomDefinition& room) const {
  room.RoomIndex = roomIndex;
  room.RoomName = roomName;
  room.RoomNameImage = roomNameImage;
  room.Thumbnail = thumbnail;
  room.Splash = splash;
  room.HOGRoomImage = HOGRoomImage;
  for (const HOGSceneObject& object : AllSceneObjects) room.HOGObjectNames.push_back(object.name);
}

// CustomList holds positions in AllSceneObjects, so the objects must exist first; positions beyond
// the end are skipped.
void HOGHelper::SetButtonOnClicks() {
  for (const size_t index : CustomList) {
    if (index < AllSceneObjects.size()) AllSceneObjects[index].button = true;
  }
}

void HOGHelper::AddCustomList(HOGRoomDefinition& room) const {
  for (const size_t index : CustomList) {
    if (index < AllSceneObjects.size()) room.HOGObjectNames.push_back(AllSceneObjects[index].name);
  }
}

// The room id becomes part of picture paths and a JSON key, hence the narrow set of characters.
HOGBuild BuildHiddenObjects(const std::string& folder, const std::string& roomId) {
  if (roomId.empty() ||
      roomId.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
    return {.failure = "--room wants a room id of lower-case letters, digits and _, such as tulip_meadow"};
  std::error_code error;
  std::vector<fs::path> scenes;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_directory()) scenes.push_back(entry.path());
  }
  // A folder that cannot be opened yields an iterator already at its end, so the loop does nothing
  // and the error surfaces here.
  if (error) return {.failure = fmt::format("cannot read {}: {}", folder, error.message())};
  // Directories are listed in no particular order. Sorting scenes and files keeps scene numbers
  // and grid positions the same from run to run.
  std::ranges::sort(scenes);
  HOGHelper helper;
  for (const fs::path& scene : scenes) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(scene, error)) {
      const fs::path extension = entry.path().extension();
      if (entry.is_regular_file() && (extension == ".svg" || extension == ".png"))
        files.push_back(entry.path());
    }
    std::ranges::sort(files);
    // Added even for a folder without pictures, so that list positions keep matching the sorted
    // scenes.
    HOGHelper::SpriteList& list = helper.SpritesList.emplace_back();
    for (const fs::path& file : files) list.List.push_back(ReadPicture(file));
  }
  // Also true when there are no subfolders at all.
  if (std::ranges::all_of(helper.SpritesList, [](const auto& list) { return list.List.empty(); }))
    return {.failure = folder + " holds no folder of .svg or .png pictures"};

  helper.roomName = ObjectName(roomId, "");
  helper.thumbnail = "rooms/" + roomId + "_thumbnail";
  helper.splash = "rooms/" + roomId + "_splash";
  helper.HOGRoomImage = "rooms/" + roomId + "_backdrop";
  helper.InstantiateImageObjects();
  // Lists every object, which makes all of them buttons.
  for (size_t index = 0; index < helper.AllSceneObjects.size(); ++index) helper.CustomList.push_back(index);
  helper.SetButtonOnClicks();
  HOGRoomDefinition room;
  helper.FillRoomDefinition(room);

  nlohmann::ordered_json scenesJson = nlohmann::ordered_json::array();
  for (size_t scene = 0; scene < helper.SpritesList.size(); ++scene) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const HOGSceneObject& object : helper.AllSceneObjects) {
      // All scenes share one object list, and `parent` tells which scene an object belongs to.
      // Scene 0 gets the picture numbered 1.
      if (object.parent != static_cast<int>(scene)) continue;
      objects.push_back({{"name", ObjectName(object.name, roomId)},
                         {"picture", "hidden/" + object.name},
                         {"x", object.x},
                         {"y", object.y},
                         {"size", object.size}});
    }
    scenesJson.push_back({{"picture", fmt::format("hidden/{}_{}", roomId, scene + 1)}, {"objects", objects}});
  }
  // The outer keys name the file that each part is meant for; ordered_json keeps the keys in the
  // order written here.
  const nlohmann::ordered_json result = {{"hidden_objects.json", {{roomId, scenesJson}}},
                                         {"rooms.json", {{"id", roomId}, {"name", room.RoomName}}}};
  return {.json = result.dump(2) + "\n"};
}

}  // namespace tools
