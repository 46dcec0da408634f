#pragma once

#include <string>
#include <string_view>

#include "server/core/call.h"

namespace server {

inline constexpr std::string_view kDeviceProvider = "device";
inline constexpr std::string_view kSocialProvider = "social";
inline constexpr std::string_view kPlatformProvider = "platform";

/// A user of the social network or of the platform sign-in.
struct Identity {
  std::string id;
  std::string provider;
  std::string name;
};

/// The identity behind the call's "Token", whose life starts over. Refuses an unknown or expired token.
Identity UseIdentityToken(Call& call);

}  // namespace server
