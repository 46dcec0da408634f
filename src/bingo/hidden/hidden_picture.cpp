/*
 * Builds a room's scenes and tappable objects from a JSON table by cloning two templates, then
 * switches scenes, touch targets and zoom on what it built. A room is built once and kept,
 * inactive, while another one is shown. ShowRoom has to run before the calls that take object
 * numbers, because they go through curRoomObjects, which is null until then. Objects are numbered
 * across the whole room, and a tap leaves here as that number through OnObjectTapped.
 */
#include "bingo/hidden/hidden_picture.h"

#include <algorithm>

#include "backend/documents/network_data.h"
#include "bingo/hidden/hog_object.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/files.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace {

using engine::Picture;
using engine::Vec2;
using Networking::NetworkData;

const engine::Registration<HiddenPicture> kRegistration("HiddenPicture",
                                                        {{"SwitchZoom", &HiddenPicture::SwitchZoom}});

constexpr const char* kTable = "data/hidden_objects.json";

Picture PictureOf(const NetworkData& entry) { return Picture::Named(entry.GetString("picture").value()); }

/// By shares of the scene, so that the object keeps its place at every zoom.
engine::Placement PlaceOf(const NetworkData& object, Vec2 sceneSize) {
  // The table gives the centre and size in scene pixels. With centre (200, 100), size 40 and a 400
  // by 200 scene, the anchors become (0.45, 0.4) and (0.55, 0.6).
  const Vec2 centre{object.GetFloat("x").value(), object.GetFloat("y").value()};
  const float half = object.GetFloat("size").value() / 2;
  return {(centre - half) / sceneSize, (centre + half) / sceneSize};
}

}  // namespace

HiddenPicture::HiddenPicture() = default;

void HiddenPicture::ShowRoom(const std::string& roomId) {
  if (curRoomObjects) curRoomObjects->ObjectsHolder->SetActive(false);
  if (!allRoomsObjects.contains(roomId)) allRoomsObjects[roomId] = BuildRoom(roomId);
  // Adding entries to a std::map does not move the others, so this pointer stays good when more
  // rooms are built.
  curRoomObjects = &allRoomsObjects[roomId];
  curRoomObjects->ObjectsHolder->SetActive(true);
}

HiddenPicture::RoomObjects HiddenPicture::BuildRoom(const std::string& roomId) {
  const Networking::NetworkRequestData table(engine::Files::Read(engine::Files::Asset(kTable)).value());
  // The holder hangs under zoomObject, so zooming that one node carries the scenes of each room
  // along.
  RoomObjects room{.ObjectsHolder = zoomObject->AddChild(roomId)};
  for (const NetworkData& sceneEntry : table.Children(roomId)) {
    const Picture picture = PictureOf(sceneEntry);
    Node& scene = sceneTemplate->Clone(*room.ObjectsHolder);
    scene.Get<ui::Image>()->SetPicture(picture);
    room.scenes.emplace_back(scene.Get<ui::Element>());
    for (const NetworkData& objectEntry : sceneEntry.Children("objects")) {
      // The count runs on from scene to scene: after a first scene with 5 objects, the second
      // starts at 5. The table's order therefore decides the numbers that the saved progress
      // refers to.
      const int number = static_cast<int>(room.objects.size());
      Node& object = objectTemplate->Clone(scene);
      object.SetId("hiddenObject" + std::to_string(number));
      object.SetPlacement(PlaceOf(objectEntry, picture.Size()));
      ui::Button& button = *object.Get<ui::Button>();
      button.SetPicture(PictureOf(objectEntry));
      button.onClick.Subscribe(this, [this, number] { OnObjectTapped.Raise(number); });
      room.objects.emplace_back(object.Get<HOGObject>());
      room.sceneOfObject.push_back(room.scenes.back());
    }
  }
  return room;
}

void HiddenPicture::UpdateCurrentScene(int object, bool immediate) {
  const auto& sceneOfObject = curRoomObjects->sceneOfObject;
  // Once a room of 10 objects is complete, its next page would start at 12; the index is held at
  // 9, so the last scene stays up.
  const Ref<ui::Element>& shown = sceneOfObject.at(std::min<size_t>(object, sceneOfObject.size() - 1));
  for (const Ref<ui::Element>& scene : curRoomObjects->scenes) {
    scene->ChangeVisibility(scene == shown, immediate);
  }
}

void HiddenPicture::SwitchCurrentObjectsActiveState(int first, int count) {
  for (int object = 0; object < std::ssize(curRoomObjects->objects); ++object) {
    // A range may reach past the last object, since the loop visits existing ones only. A count of
    // 0 turns them all off.
    if (object >= first && object < first + count) {
      ObjectAt(object).Activate();
    } else {
      ObjectAt(object).Deactivate();
    }
  }
}

void HiddenPicture::Reveal(int object) {
  if (!zoomed) return;
  // Scrolling by the object's own share of the picture keeps it in view, also at the edges.
  const engine::Placement& place = ObjectAt(object).GetNode().GetPlacement();
  zoomedView->SetNormalizedPosition((place.anchorMin + place.anchorMax) / 2.0F);
}

void HiddenPicture::SetZoomed(bool value, bool immediate) {
  zoomed = value;
  zoomIMG->SetPicture(zoomed ? zoomOutSprite : zoomInSprite);
  if (zoomed) zoomedView->SetNormalizedPosition(Vec2(0.5F));
  zoomObject->SetParent(zoomed ? *zoomedScaleParent : *normalScaleParent, /*keepPlace=*/!immediate);
  // The start is read after the change of parent, so the animation runs from the place the picture
  // has under its new parent to the default placement.
  const auto fill = [this, from = zoomObject->GetPlacement()](float t) {
    zoomObject->SetPlacement(engine::Lerp(from, engine::Placement(), t));
  };
  zooming = immediate ? SequenceHandle() : Run(engine::Animate(zoomDuration, fill));
  if (immediate) zoomObject->SetPlacement({});
}
