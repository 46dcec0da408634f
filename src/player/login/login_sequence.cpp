/*
 * Starts login runs as engine sequences and applies their outcome to the scene. Begin plays one
 * run, Retry a series of them, and each run calls back into SetAdmin and NoteLogin as it succeeds.
 * NoteLogin switches the marked nodes, counts the login in the preferences and connects
 * multiplayer where that is allowed.
 */
#include "player/login/login_sequence.h"

#include <fmt/core.h>

#include "backend/online_game_settings.h"
#include "bingo/rooms/game_manager.h"
#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"
#include "engine/menus/menu.h"
#include "engine/system/prefs.h"
#include "multiplayer/pun_manager.h"
#include "player/login/account_conflict_popup.h"
#include "player/login/social_link.h"
#include "player/player_prefs_keys.h"
#include "player/saturated_sum.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/debugger.h"

using engine::Prefs;
using namespace Networking;

namespace {

const engine::Registration<LoginSequence> kRegistration("LoginSequence");

constexpr int kLoginsBeforeInvitation = 2;
constexpr int kRetries = 3;
constexpr float kPauseBeforeRetry = 2;
constexpr float kInvitationDelay = 2;

template <class Mark>
void ShowMarked(bool show) {
  for (const auto& marked : engine::Scenes::FindAll<Mark>()) marked->SetActive(show);
}

}  // namespace

LoginSequence::LoginSequence()
    : conflict(this, "conflict"),
      facebookLoginRewardPUP(this, "facebookLoginRewardPUP"),
      debugLog(this, "debugLog") {}

void LoginSequence::Begin(LoginRequest request) { Run(Play(std::move(request))); }

engine::Sequence LoginSequence::Play(LoginRequest request) {
  // The run lives in this coroutine's frame, which keeps it alive until its own sequence has
  // ended.
  LoginRun run(*this, std::move(request));
  co_await run.Play();
}

void LoginSequence::Retry(LoginRequest request) { Run(PlayRetries(std::move(request))); }

engine::Sequence LoginSequence::PlayRetries(LoginRequest request) {
  for (int attempt = 1; attempt <= kRetries; ++attempt) {
    Quorin::Debugger::Warm(
        fmt::format("An error has occured during AN authentication step, This retry number = {}.", attempt));
    co_await Wait(kPauseBeforeRetry);
    // Each run consumes its request, so every attempt gets a fresh copy.
    LoginRequest again = request;
    again.skipGuestAuth = again.skipSpecificAuth = false;
    bool failed = false;
    // Attempts 1 and 2 swap the caller's callback for a flag. Attempt 3 keeps it, so failed stays
    // false there and the loop ends either way.
    if (attempt < kRetries) again.onFailure = {this, [&failed](const std::string&) { failed = true; }};
    LoginRun run(*this, std::move(again));
    co_await run.Play();
    if (!failed) co_return;
  }
}

void LoginSequence::SetAdmin(bool isAdmin) {
  _isAdmin = isAdmin;
  debugLog->SetActive(isAdmin);
}

void LoginSequence::NoteLogin(bool explicitLinking) {
  if (AuthenticationSettings::Type == AuthenticationType::Facebook) {
    ShowMarked<ShownWhenLinked>(true);
    ShowMarked<ShownWhenNotLinked>(false);
  } else {
    // Must run before the count below goes up: the invitation comes when two logins are already
    // counted, so during the third. A link does not add to the count.
    OfferSocialLink();
  }
  Quorin::Debugger::Success("Login process successfully completed.");
  if (!explicitLinking) {
    Prefs::SetInt(PlayerPrefsKeys::LoginsCount, SaturatedSum(Prefs::GetInt(PlayerPrefsKeys::LoginsCount), 1));
  }
  loggedIn = true;
  if (GameManager::Instance->allowMultiplayer) PUNManager::Instance->ConnectToMaster();
}

void LoginSequence::OfferSocialLink() {
  // A missing setting means no offer: the nodes are hidden and no popup is queued.
  const bool offered = OnlineGameSettings::Document()
                           .Child("facebookSettings")
                           .GetBoolean("inGameButtonsActiveAndroid")
                           .value_or(false);
  ShowMarked<ShownWhenNotLinked>(offered);
  if (offered && Prefs::GetInt(PlayerPrefsKeys::LoginsCount) == kLoginsBeforeInvitation) {
    Run(StackablePopupsManager::Instance->AddPopupWDelay(facebookLoginRewardPUP, kInvitationDelay));
  }
}
