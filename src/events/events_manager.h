#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Quorin::Event {

/// One limited-time event.
struct Events {
  enum class EventState { WAITING, PLAYING, ENDED };

  /// The event's kind.
  std::string name;
  /// The key under which the player's progress in it is saved.
  std::string id;
  EventState eventState = EventState::WAITING;
};

/// Lists the limited-time events. The game runs none, so the list stays empty.
class EventsManager final : public engine::Component {
 public:
  static inline Ref<EventsManager> Instance;

  const std::string clickerEventName = "DevazerivEvuve";
  const std::string cocktailEventName = "DiradUzar";
  std::vector<Events> activeEventList;

 private:
  void Awake() override { Instance = this; }
};

}  // namespace Quorin::Event
