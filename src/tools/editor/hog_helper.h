#pragma once

#include <string>
#include <vector>

namespace tools {

/// A picture of a hidden-object scene, as the builder finds it in its folder.
struct HOGPicture {
  /// The file name without its extension, such as "tulip_meadow_teapot".
  std::string name;
  int width = 0, height = 0;
};

/// An object that the builder places in a scene.
struct HOGSceneObject {
  std::string name;
  /// The scene it lies in, from 0.
  int parent = 0;
  int size = 0;
  int x = 0, y = 0;
  /// Takes taps without a transition effect.
  bool button = false;
};

/// What the builder writes into a room's definition.
struct HOGRoomDefinition {
  int RoomIndex = 0;
  std::string RoomName, RoomNameImage, Thumbnail, Splash, HOGRoomImage;
  std::vector<std::string> HOGObjectNames;
};

/// Builds a room's hidden-object scenes from lists of pictures, one list a scene.
class HOGHelper {
 public:
  struct SpriteList {
    std::vector<HOGPicture> List;
  };

  /// One object for each picture, at its own size, laid out on a grid of its scene until a designer moves it.
  void InstantiateImageObjects();
  /// Copies the room's values into the definition and lists every scene object's name after those it holds.
  void FillRoomDefinition(HOGRoomDefinition& room) const;
  /// Makes every object of the custom list take taps.
  void SetButtonOnClicks();
  /// Lists the custom list's names after those that the definition holds.
  void AddCustomList(HOGRoomDefinition& room) const;

  std::vector<SpriteList> SpritesList;
  int roomIndex = 0;
  std::string roomName, roomNameImage, thumbnail, splash, HOGRoomImage;
  std::vector<HOGSceneObject> AllSceneObjects;
  /// Indexes into AllSceneObjects.
  std::vector<size_t> CustomList;
};

/// The builder's result for one room: its entry of assets/data/hidden_objects.json and of rooms.json.
struct HOGBuild {
  std::string json;
  std::string failure;
};

/// Reads a folder with one folder of .svg or .png pictures for each scene of the room `roomId`.
HOGBuild BuildHiddenObjects(const std::string& folder, const std::string& roomId);
/// "tulip_meadow_alarm_clock" of room "tulip_meadow" is "Alarm Clock".
std::string ObjectName(const std::string& pictureName, const std::string& roomId);

}  // namespace tools
