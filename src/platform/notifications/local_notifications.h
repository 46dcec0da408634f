#pragma once

#include <string>

namespace platform {

/// The device's notices that the game schedules for itself while it is away.
class LocalNotifications {
 public:
  enum class Status { Unavailable, Unknown, Scheduled, Delivered };

  /// A group of notices that the player can switch off in the device's settings.
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    /// 3 is the default.
    int importance = 3;
  };

  struct Notice {
    std::string title;
    std::string text;
    /// Empty for none.
    std::string largeIcon;
    std::string channel;
    /// Wall-clock seconds since 1970.
    double fireTime = 0;
  };

  virtual ~LocalNotifications() = default;

  virtual void RegisterChannel(const Channel& channel) = 0;
  /// Returns the notice's id, which is above 0.
  virtual int Schedule(const Notice& notice) = 0;
  virtual Status StatusOf(int id) const = 0;
  /// Takes a notice that has not fired off the schedule.
  virtual void Cancel(int id) = 0;
  /// Takes a notice that has fired off the screen.
  virtual void Remove(int id) = 0;
};

}  // namespace platform
