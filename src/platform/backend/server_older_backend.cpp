/*
 * Answers the older backend's events and requests by turning them into calls to our server and
 * translating the answers back. A login leaves a marker in the preferences and, for an identity,
 * the token in a file; `Start` logs in again from these, and `Reset` deletes them. Some callbacks
 * capture `this`, so the object must outlive the answers it still awaits.
 */
#include "platform/backend/server_older_backend.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "engine/system/prefs.h"
#include "platform/backend/json_fields.h"
#include "platform/backend/older_events.h"
#include "protocol/json.h"

namespace platform {
namespace {

/// Stands in the stored session for a guest, whose credential the device keeps anyway.
constexpr const char* kDeviceSession = "device";
/// Stands in the stored session for an identity, whose token stays out of the preferences.
constexpr const char* kIdentitySession = "identity";

/// In the keychain, beside the device id.
std::string TokenPath() { return engine::Files::Data("keychain-OlderSession.dat"); }

// A failed write is logged and goes no further, so the login that led here still completes.
void KeepToken(const std::string& token) {
  try {
    engine::Files::Write(TokenPath(), token);
  } catch (const std::exception& failure) {
    engine::Log::Warning(std::string("The sign-in will last for this launch only: ") + failure.what());
  }
}

// Posted rather than called at once, so that `done` never runs inside the caller's own request,
// just as with answers from the connection.
void AnswerUnknown(const std::string& name, OlderBackend::Done done) {
  engine::MainQueue::Post(
      [name, done] { done(OlderAnswer({protocol::Error::UnknownCall, "Unknown: " + name})); });
}

// A missing field counts as false, and so does any value but the boolean true. The `contains`
// check must come first, since a const object may not be indexed by a key it lacks.
bool ErrorOnSwitch(const std::string& fields) {
  const protocol::Json object = protocol::ParseJson(fields);
  return object.contains("errorOnSwitch") && object["errorOnSwitch"] == true;
}

}  // namespace

void ServerOlderBackend::Start() {
  const std::string stored = engine::Prefs::GetString(kAuthTokenKey);
  if (stored.empty()) return;
  if (stored != kDeviceSession && stored != kIdentitySession) {
    // An older version kept the token itself in the preferences.
    KeepToken(stored);
    engine::Prefs::SetString(kAuthTokenKey, kIdentitySession);
  }
  // After the move above, `stored` still holds the old token, so it takes the identity branch and
  // reads the file. A missing file gives an empty token, which is sent all the same.
  const Credential credential =
      stored == kDeviceSession
          ? Credential{Credential::Kind::Device, surroundings.deviceId()}
          : Credential{Credential::Kind::Identity, engine::Files::Read(TokenPath()).value_or("")};
  // Without leave to create, a stored session can only return to an existing account; `Login`
  // below passes true.
  connection.Login(session, credential, false, [this](const protocol::Answer& login) {
    SignedIn.Raise(TextField(login.body, "PlayerId"));
  });
}

void ServerOlderBackend::Reset() {
  // Only the stored session goes: the game carries on after resetting an account's data, and still needs its
  // ticket.
  engine::Prefs::DeleteKey(kAuthTokenKey);
  engine::Prefs::DeleteKey(kUserIdKey);
  // A guest has no such file; the removal then fails and the result is ignored.
  std::remove(TokenPath().c_str());
}

void ServerOlderBackend::SendEvent(const std::string& key, const std::string& attributes, Done done) {
  Trace(key);
  const std::vector<protocol::Request> calls = CallsOfOlderEvent(key, attributes);
  // With no calls the loop below does not run, so `calls.back()` is never reached on an empty
  // vector.
  if (calls.empty()) AnswerUnknown(key, done);
  for (const protocol::Request& call : calls)
    Forward(call.call, call.body, OlderAnswer, &call == &calls.back() ? done : Done());
}

void ServerOlderBackend::SendRequest(const std::string& name, const std::string& fields, Done done) {
  Trace(name);
  if (name == "DeviceLoginRequest") {
    Login({Credential::Kind::Device, surroundings.deviceId()}, done);
  } else if (name == "SocialConnectRequest") {
    Connect(TextField(fields, "accessToken"), ErrorOnSwitch(fields), done);
  } else if (name == "SignInWithAppleConnectRequest") {
    // The code is first exchanged for an identity token, and from there both kinds of sign-in take
    // the same path.
    Connect(surroundings.platformToken(TextField(fields, "authorizationCode")), ErrorOnSwitch(fields), done);
  } else if (name == "AccountDetailsRequest") {
    Forward("GetAccountDetails", "", OlderAccountDetails, done);
  } else if (name == "ChangeUserDetailsRequest") {
    Forward("SetDisplayName", TextFields({{"DisplayName", TextField(fields, "displayName")}}), OlderAnswer,
            done);
  } else if (name == "FriendsRequest") {
    Forward("GetFriends", "", OlderFriends, done);
  } else if (name == "FriendsLeaderboardRequest") {
    Forward("GetSocialLeaderboard", TextFields({{"Code", TextField(fields, "shortCode")}}), OlderAnswer,
            done);
  } else if (name == "DownloadableRequest") {
    Forward("GetDownloadable", "", OlderAnswer, done);
  } else {
    AnswerUnknown(name, done);
  }
}

// `translate` runs on the main thread, when the connection delivers the answer.
void ServerOlderBackend::Forward(const std::string& call, std::string body, Translation translate,
                                 Done done) {
  connection.Call(session, call, std::move(body),
                  [translate, done](const protocol::Answer& answer) { done(translate(answer)); });
}

// Answers only after two exchanges, because the older login answer is built from both the login
// and the profile. A failed login returns before anything is stored, so the earlier marker and
// token stay for the next launch.
void ServerOlderBackend::Login(const Credential& credential, Done done) {
  connection.Login(session, credential, true, [=, this](const protocol::Answer& login) {
    if (!login.Ok()) return done(OlderAnswer(login));
    const bool isGuest = credential.kind == Credential::Kind::Device;
    if (isGuest) {
      // Drops the token of an identity used earlier; the device id is enough to log a guest in
      // again.
      std::remove(TokenPath().c_str());
    } else {
      KeepToken(credential.secret);
    }
    engine::Prefs::SetString(kAuthTokenKey, isGuest ? kDeviceSession : kIdentitySession);
    engine::Prefs::SetString(kUserIdKey, TextField(login.body, "PlayerId"));
    connection.Call(session, "GetPlayerProfile", "",
                    [login, done](const protocol::Answer& profile) { done(OlderLogin(login, profile)); });
  });
}

// Tries the link first and lets its error choose the path. A link that worked still goes through
// `Login`, which stores the identity for the next launch. An identity in use switches to its
// account, unless `errorOnSwitch` is set. `InvalidTicket` leads to a plain login, which may create
// an account.
void ServerOlderBackend::Connect(const std::string& token, bool errorOnSwitch, Done done) {
  const Credential identity{Credential::Kind::Identity, token};
  connection.Call(
      session, "LinkIdentity", TextFields({{"Token", token}}), [=, this](const protocol::Answer& link) {
        const bool inUse = link.error == protocol::Error::IdentityInUse;
        if (inUse && errorOnSwitch) {
          // A separate session fetches the other account's profile, so the player's own ticket and
          // stored session stay as they are.
          const auto other = std::make_shared<Session>();
          connection.Login(other, identity, false, {});
          // May be queued without waiting for the login: the connection keeps the order, and the
          // ticket is read from `other` only when this call is sent.
          connection.Call(other, "GetPlayerProfile", "",
                          [done](const protocol::Answer& profile) { done(OlderSwitchRefusal(profile)); });
        } else if (link.Ok() || inUse || link.error == protocol::Error::InvalidTicket) {
          Login(identity, done);
        } else {
          done(OlderAnswer(link));
        }
      });
}

void ServerOlderBackend::Trace(const std::string& name) const {
  // The fields stay out of the log: they may hold a token.
  if (traceMessages)
    engine::Log::Info((previewBuild ? "Older backend (preview): " : "Older backend: ") + name);
}

}  // namespace platform
