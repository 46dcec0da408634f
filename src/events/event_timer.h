#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/ref.h"

class EventButton;

namespace Quorin::Event {

/// The countdown of one event, in seconds. Kept in double precision, since a float lowered by the frame time
/// runs fast or stands still once it holds days.
struct EventTimer {
  std::string eventID;
  double remaningTime = 0;
  /// For an event that arrived WAITING, the play length after the start; otherwise the record's end time.
  std::int64_t endTime = 0;
  /// The last formatted countdown; empty until the first tick.
  std::string digitalTime;
  int index = 0;
  /// 1 once the countdown has switched the event to PLAYING.
  int state = 0;
  engine::Ref<EventButton> eventButton;
  /// False once the event has ended, or for an event that arrived ENDED: the countdown then stands.
  bool active = true;

  /// Takes one frame's time off the countdown.
  void CountDown(float frameTime) { remaningTime -= frameTime; }

  /// Seconds as the event countdowns write them: "1d 2h", "1h 2m", "2m 05s", "05s".
  static std::string GetTime(double times);
};

}  // namespace Quorin::Event
