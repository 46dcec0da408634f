#pragma once

#include <string>

#include "platform/device/device_info.h"

/// A player's message to support, with what support needs to know about them.
struct SupportMail {
  /// The "mailto:" address that opens it as a draft.
  std::string Url(const std::string& supportAddress) const;

  std::string message;
  std::string userId;
  platform::DeviceInfo device;
  std::string appVersion;
};

/// URL-encodes UTF-8 text; a blank becomes "%20", since mail programs do not read "+".
std::string MyEscapeURL(const std::string& url);
