#pragma once

#include <string>

/// The device identifier that a guest logs in with. It is the guest's only credential: never log it.
class GameUtilities {
 public:
  /// Empty when none is stored, or the record cannot be read.
  static std::string GetDeviceID();
  /// Gets an identifier from the platform, stores it and returns it.
  static std::string SetRandomDeviceID();
  static void SetDeviceID(const std::string& id);

 private:
  static constexpr const char* KEY = "PlumvaleSettings";
};
