#include "server/features/features.h"

namespace server {
namespace {

constexpr std::size_t kMaxTokenBytes = 512;

/// Keeps the latest token only: an account is reached on the device that it last signed in from.
Json RegisterPushToken(Call& call) {
  call.Save("pushToken", {{"token", call.params.Text("Token", kMaxTokenBytes)}});
  return {};
}

}  // namespace

void AddPushTokens(FunctionTable& table) { table.functions["RegisterPushToken"] = {RegisterPushToken}; }

}  // namespace server
