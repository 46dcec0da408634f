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
    KeepTicket(answer);
  }
  return answer;
}

protocol::Answer Session::Call(Transport& transport, protocol::Request request) {
  request.ticket = Ticket();
  protocol::Answer answer = transport.Exchange(request);
  if (answer.error != protocol::Error::InvalidTicket || !credential) return answer;

  protocol::Answer renewal = transport.Exchange(LoginRequest(*credential, false));
  // A call that could not be sent for want of a ticket may still be sent once the server is back.
  if (renewal.error == protocol::Error::Unreachable) return renewal;
  // The credential may have moved to another account since, and this player's saves must not follow it.
  if (!renewal.Ok() || TextField(renewal.body, "PlayerId") != PlayerId()) return answer;
  KeepTicket(renewal);
  request.ticket = Ticket();
  return transport.Exchange(request);
}

std::string Session::Ticket() const {
  const std::scoped_lock lock(ticketMutex);
  return ticket;
}

std::string Session::PlayerId() const {
  const std::scoped_lock lock(ticketMutex);
  return playerId;
}

void Session::KeepTicket(const protocol::Answer& login) {
  const std::scoped_lock lock(ticketMutex);
  ticket = TextField(login.body, "Ticket");
  playerId = TextField(login.body, "PlayerId");
}

}  // namespace platform
