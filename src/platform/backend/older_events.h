#pragma once

#include <string>
#include <vector>

#include "protocol/call.h"

namespace platform {

/// The server calls that carry out a named event of the older backend; the last one gives its answer.
/// An event with no counterpart gives none.
std::vector<protocol::Request> CallsOfOlderEvent(const std::string& key, const std::string& attributes);

/// A server's answer as the older backend would give it: its document under "scriptData", or an "error".
std::string OlderAnswer(const protocol::Answer& answer);

/// A "GetAccountDetails" answer in the older form, which knows cosmetics by slot index.
std::string OlderAccountDetails(const protocol::Answer& answer);

/// A "GetFriends" answer in the older form.
std::string OlderFriends(const protocol::Answer& answer);

/// The answer of a login in the older form, with the account's profile as its script data.
std::string OlderLogin(const protocol::Answer& login, const protocol::Answer& profile);

/// The refusal to switch to the account with this profile.
std::string OlderSwitchRefusal(const protocol::Answer& profile);

}  // namespace platform
