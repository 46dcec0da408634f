#pragma once

#include <map>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

class HOGObject;
namespace ui {
class Element;
class Image;
class ScrollView;
}  // namespace ui

/// The picture of the hidden-object game: a room's scenes and objects, which it builds from
/// assets/data/hidden_objects.json when the room is first shown, and its zoom.
class HiddenPicture final : public engine::Component {
 public:
  HiddenPicture();

  /// Carries the object's number.
  engine::Event<int> OnObjectTapped;

  void ShowRoom(const std::string& roomId);
  /// Shows the scene that holds that object; past the last object, the last scene.
  void UpdateCurrentScene(int object, bool immediate);
  /// Makes `count` objects from `first` on the only touch targets.
  void SwitchCurrentObjectsActiveState(int first, int count);
  HOGObject& ObjectAt(int object) const { return *curRoomObjects->objects.at(object); }
  /// Brings the object into view when the picture is zoomed.
  void Reveal(int object);

  void SwitchZoom() { SetZoomed(!zoomed, /*immediate=*/false); }
  void ZoomIn(bool immediate) { SetZoomed(true, immediate); }
  void ZoomOut(bool immediate) { SetZoomed(false, immediate); }

 private:
  struct RoomObjects {
    std::vector<Ref<ui::Element>> scenes;
    /// Those of all the scenes, in the order of their numbers.
    std::vector<Ref<HOGObject>> objects;
    /// The scene of each object. Its parent does not tell, since the tutorial lifts one out.
    std::vector<Ref<ui::Element>> sceneOfObject;
    Ref<Node> ObjectsHolder;
  };

  RoomObjects BuildRoom(const std::string& roomId);
  void SetZoomed(bool value, bool immediate);

  Field<Node> sceneTemplate{this, "sceneTemplate"};
  Field<Node> objectTemplate{this, "objectTemplate"};
  Field<Node> zoomObject{this, "zoomObject"};
  Field<Node> normalScaleParent{this, "normalScaleParent"};
  Field<Node> zoomedScaleParent{this, "zoomedScaleParent"};
  Field<ui::ScrollView> zoomedView{this, "zoomedView"};
  Field<ui::Image> zoomIMG{this, "zoomIMG"};
  Setting<engine::Picture> zoomInSprite{this, "zoomInSprite"};
  Setting<engine::Picture> zoomOutSprite{this, "zoomOutSprite"};
  Setting<float> zoomDuration{this, "zoomDuration", 0.5F};

  std::map<std::string, RoomObjects> allRoomsObjects;
  const RoomObjects* curRoomObjects = nullptr;
  bool zoomed = false;
  SequenceHandle zooming;
};
