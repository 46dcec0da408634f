#pragma once

#include <string>

namespace platform {

/// What support and analytics are told about the machine.
struct DeviceInfo {
  /// Asks the operating system.
  static DeviceInfo Current();
  /// The English name of the user's language, such as "Spanish", or "Unknown".
  static std::string SystemLanguage();

  std::string name;
  std::string model;
  std::string operatingSystem;
  int memoryMegabytes = 0;
};

}  // namespace platform
