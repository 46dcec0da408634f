// The part of a login that signs in with, or links, a social-network or platform account.

#include "backend/network_manager.h"
#include "backend/tracked_manager.h"
#include "engine/loading/scenes.h"
#include "engine/system/config.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "platform/signin/platform_sign_in.h"
#include "platform/social/social_network.h"
#include "player/login/account_conflict_popup.h"
#include "player/login/login_log.h"
#include "player/login/login_run.h"
#include "player/login/login_sequence.h"
#include "player/login/social_identity.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/foundations/reply.h"

using namespace Networking;
using engine::Log;
using engine::Sequence;
using Quorin::Debugger;

namespace {

constexpr int kFirstScene = 0;

platform::SocialNetwork& Social() { return engine::Services::Get<platform::SocialNetwork>(); }

// Cancelling is told apart first, so that it is not logged as an error or a success.
std::string Outcome(const platform::SocialResult& result) {
  if (result.cancelled) return "cancelled";
  return result.Ok() ? "signed in" : result.error;
}

/// They belong to the account that is about to be left.
Sequence FinishWaitingSaves() {
  // Sends what is pending, then checks once a frame until the tracked manager is idle. It has to
  // finish before the link request goes out, because that request may change the signed-in
  // account.
  NetworkManager::Instance->SendPendingSaves();
  while (!TrackedManager::Instance->IsIdle()) co_await engine::NextFrame();
}

}  // namespace

// Each step may end the run, by failing or by handing over to another one, so ended is checked
// before going on. A type other than the two named here has nothing to do in this step unless an
// error is forced.
Sequence LoginRun::SignInIdentity() {
  LogLoginProgress("STEP 2 STARTED - Specific authentication...");
  if (request.type == AuthenticationType::Facebook) {
    co_await SignInToSocialNetwork();
    if (!ended) co_await FetchSocialPhotoAddress();
    if (!ended) co_await ConnectSocialIdentity();
  } else if (request.type == AuthenticationType::Apple) {
    co_await SignInWithPlatformAccount();
  } else if (sequence->step2ForceError) {
    FailIdentity("ST2-TEST");
  }
  if (!ended) LogLoginProgress("STEP 2 FINISHED - Specific authentication is finished.");
}

void LoginRun::FailIdentity(const std::string& errorCode) {
  Fail(
      "STEP 2 FAILED - Couldn't authenticate using the specified authentication type. Terminating "
      "authentication process.",
      errorCode);
}

Sequence LoginRun::SignInToSocialNetwork() {
  LogLoginProgress("Attempting to authenticate using Facebook...");
  // Signing in needs an initialized network, so this waits frame by frame until it reports that it
  // is ready.
  if (!Social().IsInitialized()) {
    Social().Initialize({});
    while (!Social().IsInitialized()) co_await engine::NextFrame();
  }
  // An existing session is reused: no sign-in is requested and the login count keeps its value.
  if (Social().IsLoggedIn()) co_return;

  engine::Prefs::SetInt(PlayerPrefsKeys::PlayerLoginCount, 0);
  Reply<platform::SocialResult> signIn;
  Social().LogInWithReadPermissions({"public_profile", "email", "user_friends"}, signIn);
  co_await signIn.Arrival();
  Log::Info("Social sign-in: " + Outcome(*signIn));
  if (sequence->step2ForceError) co_return FailIdentity("ST2-FBSK-TEST");
  // Success is judged by the network's own state, not by the reply, which is only logged. A
  // cancelled sign-in therefore ends like a failed one.
  if (!Social().IsLoggedIn()) FailIdentity("ST2-FBSDK");
}

// A failure here does not end the run; the login goes on without a new photo address. An answer
// that lacks the address leaves it empty.
Sequence LoginRun::FetchSocialPhotoAddress() {
  Reply<platform::SocialResult> picture;
  Social().GraphGet("/me/picture?redirect=false&height=128&width=128", picture);
  co_await picture.Arrival();
  if (picture->Ok()) {
    avatarURL = NetworkRequestData(picture->json).Child("data").GetString("url").value_or("");
    engine::Log::Info("Successfully fetched the profile picture's address.");
  } else {
    engine::Log::Error("(Non-critical) Failed to fetch the profile picture's address. " + picture->error);
  }
}

Sequence LoginRun::ConnectSocialIdentity() {
  if (sequence->step2ForceError) co_return FailIdentity("ST2-FBCGS-TEST");

  // Noted before the request, because the player info is compared with it afterwards to see
  // whether the link switched accounts.
  const std::string playedAccount = NetworkManager::Instance->PlayerInfo().id;
  const std::string token = Social().CurrentAccessToken().token;
  Reply<IFacebookAuthenticationData> connection;
  if (request.explicitLinking) {
    // Only a forced switch leaves the played account on purpose, so only then are its saves sent
    // off first.
    if (request.forceSwitch) co_await FinishWaitingSaves();
    NetworkManager::Instance->LinkFacebookAccount(token, !request.forceSwitch, connection);
  } else {
    NetworkManager::Instance->FacebookAuthentication(token, !request.forceSwitch, connection);
  }
  co_await connection.Arrival();

  if (connection->HasErrors) {
    Debugger::Error("Facebook connect failed. " + connection->ErrorMessage());
    // An error that carries a player means that the identity belongs to another account, which is
    // a conflict for the player to settle. An error without one fails the step.
    if (!connection->Player) co_return FailIdentity("ST2-FBCGS-" + connection->ErrorMessage());
    co_await ResolveConflict(connection->Player->Level);
    co_return;
  }

  Log::Info("Facebook connect successful. Player id: " + connection->ID);
  AuthenticationSettings::Type = AuthenticationType::Facebook;
  // Only an explicit link can get here with an account in play. If the id differs, the first scene
  // is loaded again and nothing below is recorded by this run.
  if (request.explicitLinking && NetworkManager::Instance->PlayerInfo().id != playedAccount) {
    // Every manager still holds the old account's progress, and would save it over this one's.
    ended = true;
    co_return engine::Scenes::Load(kFirstScene);
  }
  RecordSocialIdentity();
  RegisterFirstConnection();
}

// Does not wait for the answer, so the login continues meanwhile and firstSocialConnection may be
// set later. An error is logged and counts as not the first time.
void LoginRun::RegisterFirstConnection() {
  const auto onAnswer = [this](const INetworkResponse& answer) {
    if (answer.HasErrors)
      LogLoginError("(Non-critical) Failed to register facebook connect.", answer.ErrorMessage());
    // The script data is read only when there is no error, and a missing value counts as false.
    firstSocialConnection = !answer.HasErrors && answer.ScriptData->GetBoolean("firstTime").value_or(false);
  };
  NetworkManager::Instance->RegisterFacebookConnect({this, onAnswer});
}

// Waits for the player's choice. Keeping the current account lets this run continue without the
// social identity; switching ends it and begins a new one.
Sequence LoginRun::ResolveConflict(int otherLevel) {
  Debugger::Error("STEP 2 HALTED - A conflict account was found, stopping the specific authentication step.");
  const int currentLevel = request.explicitLinking ? PlayerManager::Instance->Level() : deviceAccountLevel;
  Reply<AccountChoice> choice;
  sequence->conflict->Ask(currentLevel, otherLevel, choice);
  co_await choice.Arrival();
  if (*choice == AccountChoice::KeepCurrent) {
    // The address was fetched before the conflict was known and belongs to the identity that is
    // not being connected, so it must not stay with the kept account.
    avatarURL.clear();
    co_return;
  }

  // Marks this run as over before the new one begins, so that SignInIdentity does not report the
  // step as finished.
  ended = true;
  LoginRequest switching = request;
  switching.forceSwitch = true;
  // The new run has to go through both authentication steps, even if the first request skipped
  // one. With forceSwitch set, the connect calls receive false where they received true before.
  switching.skipGuestAuth = switching.skipSpecificAuth = false;
  sequence->Begin(switching);
}

// Two stages, each of which can end the run: the platform hands over a credential, and the backend
// then connects it to an account.
Sequence LoginRun::SignInWithPlatformAccount() {
  Reply<platform::PlatformCredential> credential;
  engine::Services::Get<platform::PlatformSignIn>().Login(credential);
  co_await credential.Arrival();
  if (!credential->Ok()) {
    Log::Info("Quick Login Failed " + credential->errorCode + " " + credential->errorText);
    co_return FailIdentity("");
  }
  // Stored before the backend is asked, so the id stays in the preferences even when the
  // connection below fails.
  engine::Prefs::SetString(PlayerPrefsKeys::AppleUserIDString, credential->userId);
  Log::Info("Platform sign-in: signed in as " + credential->userId);

  Reply<INetworkResponse> connection;
  NetworkManager::Instance->SignInWithAppleConnect(credential->userId, "", credential->identityToken,
                                                   engine::Config::Text("/links/storeId"),
                                                   !request.forceSwitch, connection);
  co_await connection.Arrival();
  // Going on would load whichever account an earlier session left signed in.
  if (connection->HasErrors) FailIdentity(kAccountDetailsError);
}
