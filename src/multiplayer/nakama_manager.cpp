/*
 * Signs the current player in to the game server and runs the matchmaker over one realtime socket.
 * Connecting goes from StartConnecting through ConnectAsync to RestoreTokenAsync, which reuses the
 * stored token or falls back to AuthenticateAsync; either route succeeds only with the account
 * fetched and the socket open. The steps share Session, Account and _socket, and report through
 * pointers that the caller passes in. StartMatchmakerAsync connects if needed, keeps one ticket
 * and listens for the match. Requests suspend until their answer arrives, so the player or the
 * session can change between two steps.
 */
#include "multiplayer/nakama_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include "engine/loading/registration.h"
#include "engine/scene/node.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "multiplayer/answer.h"
#include "multiplayer/connecting_popup.h"
#include "multiplayer/nakama_gameplay_manager.h"
#include "player/player_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/foundations/storage.h"

namespace {

namespace gs = platform::gameserver;
using engine::Log;
using Quorin::Utilities::Storage;
using Response = NakamaManager::AuthenticationResponse;

const engine::Registration<NakamaManager> kRegistration("NakamaManager");

constexpr int kConnectAttempts = 3;
// An attempt first goes through CheckConnection, which may itself connect up to kConnectAttempts
// times, so one queue request can make 3 x 3 = 9 connection attempts.
constexpr int kAddAttempts = 3;
constexpr int kSocketTimeoutSeconds = 30;

std::int64_t NowSeconds() { return static_cast<std::int64_t>(std::floor(engine::Time::UnixSeconds())); }

const std::string& PlayerUserId() { return PlayerManager::Instance->UserID(); }

// True for empty text as well, since all_of holds on an empty range. The parameter is unsigned
// char because std::isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void NakamaManager::Awake() {
  // A second instance removes itself and leaves its isFirst false, which keeps its Start from
  // moving the token and subscribing.
  if (Instance) {
    GetNode().Destroy();
    return;
  }
  Instance = this;
  isFirst = true;
  GetNode().KeepAcrossLoads();
}

void NakamaManager::Start() {
  if (!isFirst) return;
  // The token opens the player's game-server account for a week, so it lives in the keychain; a game that
  // kept it in the preferences moves it there now.
  if (engine::Prefs::HasKey(kTokenKey)) {
    // An empty old value is not copied, so it cannot overwrite a token already in the storage.
    if (const std::string old = engine::Prefs::GetString(kTokenKey); !old.empty())
      Storage::SetValue(kTokenKey, old);
    engine::Prefs::DeleteKey(kTokenKey);
  }
  // Runs after the move, so a token that has just come over from the preferences is erased too.
  if (*_eraseStoredTokenOnStart) Storage::DeleteValue(kTokenKey);
  OnConnectionSuccess.Subscribe(this, [] { Log::Info("Connected to the game server"); });
  OnNewAccountCreated.Subscribe(this, [] { Log::Info("Created the game server account"); });
  OnConnectionFailure.Subscribe(this, [] { Log::Info("Could not connect to the game server"); });
  OnDisconnected.Subscribe(this, [] { Log::Info("Signed out of the game server"); });
}

void NakamaManager::OnDestroy() {
  if (_socket) _socket->OnClosed.Unsubscribe(this);
}

gs::Client* NakamaManager::Client() { return engine::Services::TryGet<gs::Client>(); }

// Builds the socket on first use, and tries again on later calls as long as there was no client.
// Once built it is not replaced, so the closed handler is subscribed once.
gs::Socket* NakamaManager::Socket() {
  if (!_socket) {
    gs::Client* client = Client();
    if (client == nullptr) return nullptr;
    _socket = client->NewSocket();
    _socket->OnClosed.Subscribe(this, [] {
      if (NakamaGameplayManager::Instance) NakamaGameplayManager::Instance->TheSocketIsClosed();
    });
  }
  return _socket.get();
}

// Compared with the current player on every call, so a switch of player disowns the old session
// without a call to Disconnect.
bool NakamaManager::SessionIsMine() const { return Session && Session->BelongsTo(PlayerUserId()); }

// The order matters: SessionIsMine establishes that Session holds a value before it is
// dereferenced.
bool NakamaManager::IsConnected() const {
  return SessionIsMine() && !Session->HasExpired(NowSeconds()) && _socket && _socket->IsConnected();
}

engine::Sequence NakamaManager::StartConnecting() {
  ConnectingPopup::Open("Connecting to the server...", "Connecting");
  auto result = std::make_shared<Response>(Response::Error);
  // The result starts as Error so that the loop runs at least once; the first other result ends
  // it. ConnectAsync raises OnConnectionFailure per failed attempt, so a call that fails
  // throughout raises it three times.
  for (int attempt = 0; attempt < kConnectAttempts && *result == Response::Error; ++attempt) {
    co_await ConnectAsync(result);
  }
  if (*result == Response::Error) {
    DialoguePopups::Instance->OpenOKPopup(
        "Faild", "Faild to connect to the server, please check your internet connection and try again.");
  } else {
    ConnectingPopup::Close();
  }
}

engine::Sequence NakamaManager::ConnectAsync(std::shared_ptr<AuthenticationResponse> result) {
  co_await RestoreTokenAsync(result);
  switch (*result) {
    case Response::Authenticated:
      OnConnectionSuccess.Raise();
      break;
    case Response::Error:
      // Dropping the session makes IsConnected false and lets requests that need a session return
      // early.
      Session.reset();
      OnConnectionFailure.Raise();
      break;
    case Response::NewAccountCreated:
      OnNewAccountCreated.Raise();
      OnConnectionSuccess.Raise();
      break;
    default:
      Log::Warning("Unhandled connection result " + std::to_string(static_cast<int>(*result)));
  }
}

// Tries the stored token first, and signs in anew when it is blank, cannot be restored, belongs to
// another account, has expired or does not fetch the account. A socket that fails to open gives
// Error without a new sign-in. The token is not stored again, because it came from the storage.
engine::Sequence NakamaManager::RestoreTokenAsync(std::shared_ptr<AuthenticationResponse> result) {
  const std::string token = Storage::GetValue(kTokenKey);
  std::optional<gs::Session> restored = IsBlank(token) ? std::nullopt : gs::Session::Restore(token);
  // A token of the account that was signed in before a switch is not this player's.
  if (restored && !restored->BelongsTo(PlayerUserId())) restored.reset();
  if (!restored) {
    co_await AuthenticateAsync(result);
    co_return;
  }
  Session = std::move(restored);
  if (Session->HasExpired(NowSeconds())) {
    co_await AuthenticateAsync(result);
    co_return;
  }
  auto account = std::make_shared<std::optional<gs::Account>>();
  // The expiry check is local; this request shows whether the server still accepts the session.
  co_await GetAccountAsync(account);
  Account = *account;
  if (!Account) {
    co_await AuthenticateAsync(result);
    co_return;
  }
  auto connected = std::make_shared<bool>(false);
  co_await ConnectSocketAsync(connected);
  *result = *connected ? Response::Authenticated : Response::Error;
}

engine::Sequence NakamaManager::AuthenticateAsync(std::shared_ptr<AuthenticationResponse> result) {
  co_await AuthenticateCustomIdAsync(result);
  if (*result == Response::Error) co_return;
  // Kept aside because the result goes back to Error for the remaining steps: if the account or
  // the socket fails, the early return reports Error, and only full success reports Authenticated
  // or NewAccountCreated.
  const Response signedIn = *result;
  auto account = std::make_shared<std::optional<gs::Account>>();
  co_await GetAccountAsync(account);
  Account = *account;
  *result = Response::Error;
  if (!Account) co_return;
  auto connected = std::make_shared<bool>(false);
  co_await ConnectSocketAsync(connected);
  if (!*connected) co_return;
  // Stored last, so a session that could not fetch its account or open the socket leaves the
  // stored token as it was.
  StoreSessionToken();
  *result = signedIn;
}

engine::Sequence NakamaManager::AuthenticateCustomIdAsync(std::shared_ptr<AuthenticationResponse> result) {
  *result = Response::Error;
  gs::Client* client = Client();
  // A copy: the sign-in waits below, and the player may change meanwhile.
  const std::string userId = PlayerUserId();  // NOLINT(performance-unnecessary-copy-initialization)
  if (client == nullptr || userId.empty()) co_return;
  Answer<gs::Result<gs::Session>> answer;
  // False asks for an existing account only. Status 404 leads to CreateAccountAsync, while other
  // failures stay Error, so a broken connection does not lead to a new account.
  client->AuthenticateCustomId(userId, userId, false, answer.To(this));
  co_await answer.Arrival();
  if (answer->Ok()) {
    Session = answer->value;
    *result = Response::Authenticated;
  } else if (answer->failure.status == 404) {
    co_await CreateAccountAsync(result);
  } else {
    Log::Warning("Game server sign-in failed: " + answer->failure.message);
  }
}

engine::Sequence NakamaManager::CreateAccountAsync(std::shared_ptr<AuthenticationResponse> result) {
  *result = Response::Error;
  gs::Client* client = Client();
  // A copy: the sign-in waits below, and the player may change meanwhile.
  const std::string userId = PlayerUserId();  // NOLINT(performance-unnecessary-copy-initialization)
  if (client == nullptr || userId.empty()) co_return;
  Answer<gs::Result<gs::Session>> answer;
  client->AuthenticateCustomId(userId, userId, true, answer.To(this));
  co_await answer.Arrival();
  if (!answer->Ok()) {
    Log::Warning("Game server account creation failed: " + answer->failure.message);
    co_return;
  }
  Session = answer->value;
  *result = Response::NewAccountCreated;
}

// Leaves the account empty when there is no client, no session or a failed request, so callers
// test only the optional.
engine::Sequence NakamaManager::GetAccountAsync(std::shared_ptr<std::optional<gs::Account>> account) {
  account->reset();
  gs::Client* client = Client();
  if (client == nullptr || !Session) co_return;
  Answer<gs::Result<gs::Account>> answer;
  client->GetAccount(*Session, answer.To(this));
  co_await answer.Arrival();
  if (answer->Ok()) {
    *account = answer->value;
  } else {
    Log::Warning("Game server account fetch failed: " + answer->failure.message);
  }
}

engine::Sequence NakamaManager::ConnectSocketAsync(std::shared_ptr<bool> connected) {
  *connected = false;
  gs::Socket* socket = Socket();
  if (socket == nullptr || !Session) co_return;
  Answer<bool> closed;
  // IsConnected checks session and socket separately, so a socket left open under an earlier
  // session would pass for the new one. It is therefore closed first, and the connect waits until
  // the close is reported.
  socket->Close({this, [closedTo = closed.To(this)] { closedTo(true); }});
  co_await closed.Arrival();
  Answer<gs::Result<gs::Done>> answer;
  socket->Connect(*Session, false, kSocketTimeoutSeconds, answer.To(this));
  co_await answer.Arrival();
  if (!answer->Ok()) Log::Warning("Game server socket failed to connect: " + answer->failure.message);
  *connected = answer->Ok();
}

void NakamaManager::StoreSessionToken() {
  // Disconnect can drop the session while AuthenticateAsync waits for the socket.
  if (!Session) {
    Log::Error("No game server session to store");
    return;
  }
  Storage::SetValue(kTokenKey, Session->token);
}

engine::Sequence NakamaManager::CheckConnection(std::shared_ptr<bool> connected) {
  if (!IsConnected()) co_await StartConnecting();
  *connected = IsConnected();
}

// Without a session nothing is raised, so a repeated call is silent. The socket is left as it is;
// IsConnected turns false because the session is gone.
void NakamaManager::Disconnect() {
  if (!Session) return;
  Session.reset();
  Account.reset();
  OnDisconnected.Raise();
}

engine::Sequence NakamaManager::GetUserInfoAsync(std::string userId, std::string username,
                                                 std::shared_ptr<std::optional<gs::User>> user) {
  user->reset();
  gs::Client* client = Client();
  if (client == nullptr || !Session) co_return;
  Answer<gs::Result<std::vector<gs::User>>> answer;
  client->GetUsers(*Session, {userId}, {username}, answer.To(this));
  co_await answer.Arrival();
  if (answer->Ok() && !answer->value->empty()) *user = answer->value->front();
}

engine::Sequence NakamaManager::UpdateUserInfoAsync(std::string username, std::string avatarUrl,
                                                    std::shared_ptr<AuthenticationResponse> result) {
  *result = Response::Error;
  gs::Client* client = Client();
  if (client == nullptr || !Session) co_return;
  Answer<gs::Result<gs::Done>> answer;
  client->UpdateAccount(*Session, username, avatarUrl, answer.To(this));
  co_await answer.Arrival();
  if (answer->Ok()) {
    *result = Response::UserInfoUpdated;
  } else {
    Log::Warning("Game server account update failed: " + answer->failure.message);
  }
}

engine::Sequence NakamaManager::StartMatchmakerAsync(
    MatchmakingParams params, engine::Callback<bool, std::optional<std::string>> onFinish) {
  if (ticket) {
    onFinish(false, std::nullopt);
    co_return;
  }
  if (gs::Socket* socket = Socket()) {
    // Removing the handler first keeps it subscribed once even if an earlier run left it there.
    // Subscribing before the queue request means that a match coming right after the ticket is not
    // missed.
    socket->OnMatchmakerMatched.Unsubscribe(this);
    socket->OnMatchmakerMatched.Subscribe(this, &NakamaManager::OnMatchmakerMatched);
  }
  auto queued = std::make_shared<std::optional<std::string>>();
  co_await EnterQueueAsync(std::move(params), queued);
  ticket = *queued;
  if (ticket) {
    onFinish(true, ticket);
  } else {
    if (_socket) _socket->OnMatchmakerMatched.Unsubscribe(this);
    onFinish(false, std::nullopt);
  }
}

engine::Sequence NakamaManager::EnterQueueAsync(MatchmakingParams params,
                                                std::shared_ptr<std::optional<std::string>> result) {
  result->reset();
  for (int attempt = 1; attempt <= kAddAttempts; ++attempt) {
    auto connected = std::make_shared<bool>(false);
    co_await CheckConnection(connected);
    // A connection that cannot be made ends the request at once; only a failed add is tried again.
    if (!*connected) co_return;
    gs::MatchmakerQuery query{.query = params.query,
                              .minCount = params.minUserCount,
                              .maxCount = params.maxUserCount,
                              .stringProperties = params.stringProperties,
                              .numericProperties = params.numericProperties};
    Answer<gs::Result<std::string>> answer;
    _socket->AddMatchmaker(query, answer.To(this));
    co_await answer.Arrival();
    if (answer->Ok()) {
      *result = answer->value;
      co_return;
    }
    Log::Warning("Matchmaker add failed: " + answer->failure.message);
  }
}

engine::Sequence NakamaManager::StopMatchmakerAsync(std::shared_ptr<bool> stopped) {
  Socket();
  // Only a socket that is gone takes its ticket with it; an expired session leaves both alive.
  if (!_socket || !_socket->IsConnected()) {
    ClearMatchTickets();
    if (_socket) _socket->OnMatchmakerMatched.Unsubscribe(this);
    *stopped = true;
    co_return;
  }
  if (!ticket) {
    *stopped = true;
    co_return;
  }
  co_await LeaveQueueAsync(stopped);
  ticket.reset();
  _socket->OnMatchmakerMatched.Unsubscribe(this);
}

// Needs a ticket, which StopMatchmakerAsync has checked. Without an open socket there is no queue
// left to leave, so this clears the ticket and counts as having left.
engine::Sequence NakamaManager::LeaveQueueAsync(std::shared_ptr<bool> left) {
  if (!_socket || !_socket->IsConnected()) {
    ClearMatchTickets();
    *left = true;
    co_return;
  }
  Answer<gs::Result<gs::Done>> answer;
  _socket->RemoveMatchmaker(*ticket, answer.To(this));
  co_await answer.Arrival();
  if (!answer->Ok()) Log::Warning("Matchmaker remove failed: " + answer->failure.message);
  *left = answer->Ok();
}

// One ticket leads to one match, so the handler is removed before the match is loaded. The ticket
// stays set, and StartMatchmakerAsync refuses new requests until it is cleared.
void NakamaManager::OnMatchmakerMatched(const gs::MatchmakerMatched& matched) {
  if (_socket) _socket->OnMatchmakerMatched.Unsubscribe(this);
  LoadMatch(matched);
}

void NakamaManager::LoadMatch(const gs::MatchmakerMatched& matched) {
  if (NakamaGameplayManager::Instance) NakamaGameplayManager::Instance->JoinMatchAsync(matched);
}
