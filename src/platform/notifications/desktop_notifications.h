#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/notifications/local_notifications.h"

namespace platform {

/// Keeps the schedule in a file of the data folder, so that it outlasts the game as a device's would. A
/// desktop has no shade to show a notice in: one whose time has come counts as delivered until it is removed.
class DesktopNotifications final : public LocalNotifications {
 public:
  /// The schedule is kept in that file of the data folder; `now` is the wall clock in seconds since 1970.
  DesktopNotifications(std::string fileName, std::function<double()> now);

  void RegisterChannel(const Channel& channel) override;
  int Schedule(const Notice& notice) override;
  Status StatusOf(int id) const override;
  void Cancel(int id) override;
  void Remove(int id) override;

 private:
  /// The file is read at the first use, once the data folder is known.
  void Load() const;
  void Save() const;

  std::string fileName;
  std::function<double()> now;
  std::map<std::string, Channel> channels;
  mutable std::map<int, Notice> notices;
  mutable int lastId = 0;
  mutable bool loaded = false;
};

}  // namespace platform
