#include "platform/backend/session.h"

#include <nlohmann/json.hpp>

#include "platform/backend/json_fields.h"
#include "protocol/json.h"

namespace platform {
namespace {

protocol::Request LoginRequest(const Credential& credential, bool createAccount) {
  const char* key = credential.kind == Credential::Kind::Device ? "DeviceId" : "Token";
  // An earlier login may have made the account without the game's hearing of it.
  const protocol::Json body = {
      {key, credential.secret}, {"CreateAccount", createAccount}, {"ResumeCreation", createAccount}};
  return {.call = credential.LoginCall(), .body = protocol::WriteJson(body)};
}

}  // namespace

protocol::Answer Session::Login(Transport& transport, const Credential& loginCredential, bool createAccount) {
  protocol::Answer answer = transport.Exchange(LoginRequest(loginCredential, createAccount));
  if (answer.Ok()) {
    credential = loginCredential;
    playerId = TextField(answer.body, "PlayerId");
    KeepTicket(answer);
  }
  return answer;
}

protocol::Answer Session::Call(Transport& transport, const std::string& call, const std::string& body) {
  protocol::Answer answer = transport.Exchange({call, Ticket(), body});
  if (answer.error != protocol::Error::InvalidTicket || !credential) return answer;

  const protocol::Answer renewal = transport.Exchange(LoginRequest(*credential, false));
  // The credential may have moved to another account since, and this player's saves must not follow it.
  if (!renewal.Ok() || TextField(renewal.body, "PlayerId") != playerId) return answer;
  KeepTicket(renewal);
  return transport.Exchange({call, Ticket(), body});
}

std::string Session::Ticket() const {
  const std::scoped_lock lock(ticketMutex);
  return ticket;
}

void Session::KeepTicket(const protocol::Answer& login) {
  const std::scoped_lock lock(ticketMutex);
  ticket = TextField(login.body, "Ticket");
}

}  // namespace platform
