/*
 * Plays one login as a chain of awaited steps that share the members of the run. Each step reports
 * trouble through Fail, which sets ended, and Play looks at that flag before it starts the next
 * step. What a step learns is left in members for later ones: the device account's level, the
 * photo address and the account details that Complete hands out. Backend calls answer into a
 * Reply, which the step awaits and then reads. Only a run that reaches Complete marks the player
 * as logged in and calls onSuccess.
 */
#include "player/login/login_run.h"

#include <fmt/core.h>

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "player/account/account_profile.h"
#include "player/cosmetics/player_cosmetics.h"
#include "player/login/login_log.h"
#include "player/login/login_sequence.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/foundations/reply.h"

using namespace Networking;
using engine::Sequence;
using Quorin::Debugger;

namespace {

constexpr float kHighestNameNumber = 10000;
// PayFirstConnection's popup spells this amount out in its text, so the two must change together.
constexpr int kFirstConnectionCoins = 1500;
constexpr float kFirstConnectionDelay = 0.25F;

std::string GeneratedName() {
  // The number is rounded to no decimals: a random value of 0.25 gives Player_2500.
  return fmt::format("Player_{:.0f}", engine::Random::Game().Value() * kHighestNameNumber);
}

/// An account that holds no document is set up afresh and asked for once more.
Sequence AskForAccountDetails(engine::Ref<Reply<IAccountDetailsData>> details) {
  NetworkManager::Instance->GetAccountDetails(*details);
  co_await details->Arrival();
  // An error goes back to the caller as it is; only an error-free answer without a document leads
  // to the reset, so a failed request never wipes an account.
  if ((*details)->HasErrors || (*details)->ScriptData) co_return;

  Reply<INetworkResponse> reset;
  NetworkManager::Instance->ResetPlayerData(reset);
  co_await reset.Arrival();
  NetworkManager::Instance->GetAccountDetails(*details);
  co_await details->Arrival();
}

void PayFirstConnection() {
  CurrencyManager::Instance->AddCoinsWithAnimation(
      kFirstConnectionCoins, {nullptr, kFirstConnectionDelay},
      {.reason = Reason::FacebookLogin, .place = Place::reward, .item = Item::FacebookLogin});
  DialoguePopups::Instance->OpenOKPopup("Connected", "You have received 1500 Coins for connecting Facebook!");
}

}  // namespace

LoginRun::LoginRun(LoginSequence& sequence, LoginRequest request)
    : sequence(sequence), request(std::move(request)) {}

Sequence LoginRun::Play() {
  // A link must stay on the account being played, so it leaves out the device step. Linking
  // Facebook runs steps 2, 3 and 4; a plain guest login runs 1 to 5; a login that skips both
  // sign-ins starts at 3.
  const bool linksAnIdentity = request.explicitLinking && request.type != AuthenticationType::Guest;
  if (!request.skipGuestAuth && !linksAnIdentity) co_await SignInDevice();
  // Returning from a step does not stop Play by itself, hence the test of ended before each later
  // step.
  if (!ended && !request.skipSpecificAuth) co_await SignInIdentity();
  if (!ended) co_await FetchAccountDetails();
  if (!ended) co_await LoadPhoto();
  if (!ended && !request.explicitLinking) co_await FetchOnlineSettings();
  if (!ended) Complete();
}

void LoginRun::Fail(std::string_view logLine, const std::string& errorCode) {
  // This only marks the run and tells the caller. The step has to leave by itself, which is why
  // the calls read co_return Fail(...): the call runs first, then the coroutine ends.
  ended = true;
  LogLoginError(logLine);
  request.onFailure(errorCode);
}

Sequence LoginRun::SignInDevice() {
  constexpr auto kFailed =
      "STEP 1 FAILED - Couldn't authenticate using the device. Ending authentication process.";
  LogLoginProgress("STEP 1 STARTED - Attempting to authenticate using device ID...");
  if (sequence->step1ForceError) co_return Fail(kFailed, "ST1-TEST");

  // The live client's other logins find or create their account by themselves.
  if (request.type == AuthenticationType::Guest ||
      NetworkManager::Instance->NetworkType() != ClientType::PlayFabNetwork) {
    engine::Log::Info("---------GuestAuthentication-Player---------");
    Reply<IAuthenticationData> login;
    NetworkManager::Instance->GuestAuthentication(login);
    co_await login.Arrival();
    if (login->HasErrors) {
      LogLoginError("Device authentication failed. " + login->ErrorMessage());
      DialoguePopups::Instance->OpenOKPopup(
          "Error", "An error has occurred, please check your internet and try again.");
      co_return Fail(kFailed, "ST1-DA");
    }
    // An answer without a level keeps the value held so far, which starts at 1.
    deviceAccountLevel = login->ScriptData->GetInt("level").value_or(deviceAccountLevel);
    Debugger::Success(fmt::format("Device authentication successful. New player? {}",
                                  login->IsNewPlayer ? "True" : "False"));
  }
  // Also reached when the condition above was false, as for a Facebook login on PlayFabNetwork;
  // the step then ends without a device call.
  LogLoginProgress("STEP 1 FINISHED - Device authentication is finished.");
}

Sequence LoginRun::FetchAccountDetails() {
  constexpr auto kFailed =
      "STEP 3 FAILED - Couldn't fetch player account details. Terminating authentication process.";
  LogLoginProgress("STEP 3 STARTED - Getting player details...");
  if (sequence->step3ForceError) co_return Fail(kFailed, "ST3-TEST");

  Reply<IAccountDetailsData> details;
  co_await AskForAccountDetails(details);
  // A backend error and an account still without a document end the run with the same code; only
  // the log line tells them apart.
  if (details->HasErrors || !details->ScriptData) {
    LogLoginError("Failed to fetch account details.", details->ErrorMessage());
    co_return Fail(kFailed, kAccountDetailsError);
  }

  // Comes before PlayerName is set below, so the display name replaces whatever name the import
  // put in the profile.
  PlayerManager::Instance->ExtractPlayerData(*details, details->IsNewPlayer);
  // An account counts as new for its whole first run, so a link would start the tutorial over.
  if (!request.explicitLinking) TutorialManager::Instance->SetNewPlayer(details->IsNewPlayer);
  if (details->DisplayName.empty()) {
    details->DisplayName = GeneratedName();
    Reply<INetworkResponse> renaming;
    // The false asks for a rename at the backend, and the wait ends only when that call answers.
    // The answer is not examined, so a refused name does not end the login.
    PlayerManager::Instance->ChangePlayerName(details->DisplayName, false, renaming);
    co_await renaming.Arrival();
  }
  PlayerManager::Instance->Profile().PlayerName = details->DisplayName;
  // The reply dies with this step, while Complete needs the details later. Copied after the naming
  // above, so callbacks see the generated name too.
  accountDetailsResponse = *details;
  // An account without the admin entry counts as an ordinary player.
  sequence->SetAdmin(details->ScriptData->GetBoolean("admin").value_or(false));
  Debugger::Success("Successfully fetched player details.");
  LogLoginProgress("STEP 3 FINISHED - Got player details.");
}

Sequence LoginRun::LoadPhoto() {
  LogLoginProgress("STEP 4 STARTED - Custom avatar...");
  const engine::Ref<PlayerCosmetics> cosmetics = PlayerManager::Instance->Cosmetics();
  // An address obtained during this run wins over the one the account holds.
  const std::string address = avatarURL.empty() ? cosmetics->customAvatarURL : avatarURL;
  engine::Picture photo;
  if (address.empty()) {
    LogLoginProgress("No custom avatar found.");
  } else {
    LogLoginProgress("Attempting to download custom avatar...", address);
    const engine::Callback<> onError(
        this, [] { Debugger::Error("(Non-critical) Failed to download custom avatar."); });
    // Writes into a local by reference, which holds because the step waits for the download before
    // it goes on.
    const engine::Callback<engine::Picture> onSuccess(this, [&](engine::Picture loaded) { photo = loaded; });
    co_await PlayerManager::DownloadImage(address, onError, onSuccess);
  }

  // A failed download leaves photo empty and never calls Fail, so the login carries on. The
  // address is stored only once its picture has arrived.
  if (photo) {
    engine::Log::Info("Successfully downloaded custom avatar.");
    cosmetics->customAvatar = photo;
    cosmetics->SetPhotoAddress(address);
    // A photo that the account had already must not replace an avatar that the player chose since.
    if (!avatarURL.empty() || cosmetics->avatars.Selected() == PlayerCosmetics::kPhotoSlot) {
      PlayerManager::Instance->SetCurSelectedAvatar(PlayerCosmetics::kPhotoSlot);
    }
  }
  LogLoginProgress("STEP 4 FINISHED - Custom avatar.");
}

Sequence LoginRun::FetchOnlineSettings() {
  constexpr auto kFailed =
      "STEP 5 FAILED - Couldn't fetch online settings. Terminating authentication process.";
  LogLoginProgress("STEP 5 STARTED - Getting online settings...");
  if (sequence->step5ForceError) co_return Fail(kFailed, "ST5-TEST");

  Reply<INetworkResponse> settings;
  OnlineGameSettings::Instance->GetOnlineSettings(settings);
  co_await settings.Arrival();
  // The reply is read only for errors; the settings themselves are reached through
  // OnlineGameSettings.
  if (settings->HasErrors) {
    LogLoginError("Failed to fetch online settings.", settings->ErrorMessage());
    co_return Fail(kFailed, "ST5-OS");
  }
  Debugger::Success("Successfully fetched online settings.");
}

void LoginRun::Complete() {
  Debugger::Success("STEP 5 FINISHED - Got online settings.");
  // Comes first so that onSuccess and the OnPlayerLogin listeners already find IsLoggedIn true.
  // The reward comes last, after both have been told.
  sequence->NoteLogin(request.explicitLinking);
  request.onSuccess(accountDetailsResponse);
  PlayerManager::Instance->OnPlayerLogin.Raise(accountDetailsResponse, request.explicitLinking);
  if (firstSocialConnection) PayFirstConnection();
}
