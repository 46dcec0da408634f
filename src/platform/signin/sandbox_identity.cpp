#include "platform/signin/sandbox_identity.h"

#include <cstdio>

#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "platform/backend/json_fields.h"

namespace platform {
namespace {

using Verdict = SignInSheet::Verdict;

Verdict VerdictOf(const protocol::Answer& answer) {
  if (answer.Ok()) return Verdict::Accepted;
  if (answer.error == protocol::Error::WrongPassword) return Verdict::WrongPassword;
  if (answer.error == protocol::Error::TooManyAttempts) return Verdict::TooManyTries;
  return answer.error == protocol::Error::BadRequest ? Verdict::TooLong : Verdict::NoServer;
}

}  // namespace

SandboxIdentity::SandboxIdentity(ServerConnection& connection, std::string provider)
    : connection(connection), provider(std::move(provider)) {
  if (const std::optional<std::string> record = engine::Files::Read(FilePath())) {
    Read(*record);
    return;
  }
  // Older versions kept the sign-in in a file of its own.
  const std::string older = engine::Files::Data(this->provider + "-sign-in.json");
  if (const std::optional<std::string> record = engine::Files::Read(older)) {
    Keep(*record);
    std::remove(older.c_str());
  }
}

void SandboxIdentity::SignIn(engine::Callback<bool> done) {
  SignInSheet::AskCredentials(provider, {this, &SandboxIdentity::Submit}, done);
}

void SandboxIdentity::Submit(const std::string& name, const std::string& password,
                             engine::Callback<Verdict> verdict) {
  const std::string fields = TextFields({{"Provider", provider}, {"Name", name}, {"Password", password}});
  connection.Call(std::make_shared<Session>(), "SignIn", fields, [=, this](const protocol::Answer& answer) {
    // The player may have closed the sheet meanwhile.
    if (!verdict) return;
    if (answer.Ok()) Keep(answer.body);
    verdict(VerdictOf(answer));
  });
}

void SandboxIdentity::Verify(engine::Callback<> done) {
  if (!IsSignedIn()) return engine::MainQueue::Post(done);
  connection.Call(std::make_shared<Session>(), "GetIdentity", TextFields({{"Token", user.token}}),
                  [=, this, token = user.token](const protocol::Answer& answer) {
                    if (answer.error == protocol::Error::InvalidToken && user.token == token) SignOut();
                    done();
                  });
}

void SandboxIdentity::Read(const std::string& record) {
  user = {TextField(record, "Token"), TextField(record, "UserId"), TextField(record, "Name")};
}

void SandboxIdentity::Keep(const std::string& record) {
  Read(record);
  try {
    engine::Files::Write(FilePath(), record);
  } catch (const std::exception& failure) {
    engine::Log::Warning(std::string("The sign-in will last for this launch only: ") + failure.what());
  }
}

std::string SandboxIdentity::FilePath() const {
  // The keychain, where the device id is kept too.
  return engine::Files::Data("keychain-" + provider + "-sign-in.dat");
}

}  // namespace platform
