#pragma once

#include <string>
#include <string_view>

/// The device identifier that a guest logs in with. It is the guest's only credential: never log it.
class GameUtilities {
 public:
  /// Empty when none is stored, or the record cannot be read, or what it holds is not of the form that
  /// `SetRandomDeviceID` makes (such a record is damaged, and is said so in the log).
  static std::string GetDeviceID();
  /// Gets an identifier from the platform, stores it and returns it. A damaged record is set aside first.
  static std::string SetRandomDeviceID();
  static void SetDeviceID(const std::string& id);

  /// Whether `id` has the form of the identifiers that this game makes: 32 lower-case hex digits.
  static bool IsDeviceID(std::string_view id);

 private:
  static constexpr const char* KEY = "PlumvaleSettings";
};
