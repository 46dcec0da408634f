// Each line of the input is a call's name, a space and its body.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "protocol/json.h"
#include "server/server.h"
#include "server_support/temp_folder.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const server_support::TempFolder folder;
  static server::Server backend(
      {.dataDir = folder.Path(), .defaultsDir = server_support::DefaultsDir(), .seed = 1, .durable = false});
  const auto login =
      backend.Handle({"LoginWithDevice", "", R"({"DeviceId": "fuzz", "CreateAccount": true})"});
  const std::string ticket = protocol::ParseJson(login.body).at("Ticket");

  std::istringstream lines(std::string(data, size));
  for (std::string call, body; lines >> call && std::getline(lines, body);) {
    const protocol::Answer answer = backend.Handle({call, ticket, body});
    Require(answer.error != protocol::Error::Internal);
    Require(answer.Ok() ? protocol::Json::accept(answer.body) : !answer.message.empty());
  }

  // Whatever was stored must still be readable; then the account goes, so that each input stands alone.
  Require(backend.Handle({"GetAccountDetails", ticket, ""}).error != protocol::Error::Internal);
  Require(backend.Handle({"Unlink", ticket, R"({"Provider": "device"})"}).Ok());
  return 0;
}
