#pragma once

namespace engine {

/// The game's two clocks. Nothing else in the game may read a clock.
class Time {
 public:
  /// Scaled game seconds since launch, as of the start of this frame. It stands still while minimised.
  static double Now() { return now; }
  /// The scaled length of this frame in seconds.
  static float Delta() { return delta; }
  static long long Frame() { return frame; }
  static float Scale() { return scale; }
  static void SetScale(float value) { scale = value; }

  /// The wall clock: seconds since 1970 in UTC. Any thread may ask.
  static double UnixSeconds();
  /// What the local time zone adds to UTC, in seconds.
  static int LocalOffsetSeconds();

 private:
  friend class Runtime;

  static inline double now = 0;
  static inline float delta = 0, scale = 1;
  static inline long long frame = 0;
};

}  // namespace engine
