// Play on the special room's screen: the search through the matchmaker's parameter sets, its popups, and
// the round start once the match has its round data.
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "bingo/selection/multiple_bingo_card_selection_menu.h"
#include "bingo/selection/round_payment.h"
#include "bingo/selection/round_price.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "multiplayer/connecting_popup.h"
#include "multiplayer/match_messages.h"
#include "multiplayer/nakama_gameplay_manager.h"
#include "multiplayer/nakama_manager.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/dialogue_popups.h"
#include "store/shop/shop.h"

namespace {

using Menu = MultipleBingoCardSelectionMenu;
namespace gs = platform::gameserver;

constexpr int kLeaveAttempts = 5;
constexpr int kCoinsSinkPerBetLevel = 100;
constexpr const char* kJoinFailureTitle = "Faild";
constexpr const char* kJoinFailureText = "Faild to join matchmaking, please try again.";

const RoomProperties& CurrentRoom() { return GameManager::Instance->GetCurrentRoom(); }
ui::MenuManager& Menus() { return *ui::MenuManager::Instance; }
NakamaManager& Server() { return *NakamaManager::Instance; }

void RecordCoinSink(int amount, Item item) {
  AnalyticsTracker::Instance->RecordResourceEventSink("coins", amount,
                                                      {.place = Place::gameLobby, .item = item});
}

}  // namespace

// Play starts a search but takes no coins: the balance is checked here and again in StartRound,
// and ChargeRound pays when the session begins.
void Menu::RequestToJoinMatchmaking() {
  // One search at a time: a second tap while one runs would pay twice.
  if (searching) return;
  foundAMatch = false;
  if (CurrencyManager::Instance->Coins() < curPrice) {
    Shop::Instance->Open(Shop::kCoins);
    return;
  }
  searching = true;
  Menus().SetBackEnabled(false);
  if (gs::Socket* socket = Server().Socket()) {
    // Dropping the old subscription first keeps a single handler on the socket, however often Play
    // is tapped.
    socket->OnMatchmakerMatched.Unsubscribe(this);
    socket->OnMatchmakerMatched.Subscribe(this, &Menu::OnMatchmakerMatched);
  }
  ConnectingPopup::Open("Joining matchmaking...", "Connecting");
  matchmakingProcess = Run(MatchmakingProcess());
}

// Tries the parameter sets in order: join with one, wait its queueTime, leave the queue, go on to
// the next. A match, a cancel or the hiding of the menu stops the sequence from outside through
// matchmakingProcess.
engine::Sequence Menu::MatchmakingProcess() {
  NakamaGameplayManager& match = *NakamaGameplayManager::Instance;
  match.OnRoundDataInitialized.Unsubscribe(this);
  match.OnRoundDataInitialized.Subscribe(this, &Menu::OnRoundReady);
  match.OnMatchFailed.Unsubscribe(this);
  match.OnMatchFailed.Subscribe(this, &Menu::OnMatchFailed);
  if (matchmakingParams.empty()) {
    engine::Log::Warning("No matchmaking parameters to search with");
    DialoguePopups::Instance->OpenOKPopup(kJoinFailureTitle, kJoinFailureText);
    EndSearch();
    co_return;
  }
  for (std::size_t i = 0; i < matchmakingParams.size(); ++i) {
    // The room is written into the stored set right before use, so the search is for the room that
    // is current now.
    matchmakingParams[i].stringProperties["roomID"] = std::to_string(CurrentRoom().RoomIndex);
    // The callback writes its result here and this sequence reads it; shared ownership keeps it
    // valid for both. Left empty, it counts as a failure.
    auto outcome = std::make_shared<std::optional<bool>>();
    co_await StartMatchmaking(matchmakingParams[i], outcome);
    if (!outcome->value_or(false)) {
      EndSearch();
      co_return;
    }
    // The last set is not left after its queueTime: with three sets, the third keeps its place in
    // the queue until a match or a cancel.
    if (i + 1 == matchmakingParams.size()) co_return;
    co_await Wait(matchmakingParams[i].queueTime);
    if (foundAMatch) co_return;
    // Leaving runs as its own sequence and reports through readyForNextParams, which is cleared
    // again so that the next pass waits for its own leave.
    Run(LeaveMatchmakingParam());
    co_await engine::WaitUntil([this] { return readyForNextParams; });
    readyForNextParams = false;
  }
}

engine::Sequence Menu::StartMatchmaking(MatchmakingParams mmParams,
                                        std::shared_ptr<std::optional<bool>> outcome) {
  co_await Server().StartMatchmakerAsync(
      std::move(mmParams), {this, [this, outcome](bool success, std::optional<std::string> ticket) {
                              if (success) {
                                curTicket = std::move(ticket);
                                JoinedMatchmaking();
                              } else {
                                DialoguePopups::Instance->OpenOKPopup(kJoinFailureTitle, kJoinFailureText);
                              }
                              *outcome = success;
                            }});
}

void Menu::JoinedMatchmaking() {
  // A match can come before the join is reported; the queue popup would then open over the match
  // popup.
  if (foundAMatch) return;
  Menus().SetBackEnabled(false);
  matchmakingQueuePUPCloseBTN->SetInteractable(true);
  Menus().OpenPopup(*matchmakingQueuePUP);
}

engine::Sequence Menu::LeaveMatchmakingParam() {
  for (int attempt = 0; attempt < kLeaveAttempts; ++attempt) {
    auto stopped = std::make_shared<bool>(false);
    co_await Server().StopMatchmakerAsync(stopped);
    if (*stopped) {
      readyForNextParams = true;
      co_return;
    }
  }
}

void Menu::LeaveMatchmaking() { leaving = Run(LeavingMatchmaking()); }

engine::Sequence Menu::LeavingMatchmaking() {
  // Stopped first, so that the process does not join with the next set while the cancel is under
  // way.
  matchmakingProcess.Stop();
  matchmakingQueuePUPCloseBTN->SetInteractable(false);
  auto stopped = std::make_shared<bool>(false);
  co_await Server().StopMatchmakerAsync(stopped);
  if (!*stopped) {
    // The cancel failed, so the search still counts as running and the player can tap close again.
    matchmakingQueuePUPCloseBTN->SetInteractable(true);
    co_return;
  }
  Menus().ClosePopup();
  // A match that came while the cancel was on its way has been joined, and is left again.
  if (foundAMatch) NakamaGameplayManager::Instance->LeaveGame();
  EndSearch();
}

// Serves a menu that is hiding: the server is told in the background, and the local search state
// ends at once without waiting for the answer.
void Menu::CancelSearchUnseen() {
  matchmakingProcess.Stop();
  if (Server().ticket) Run(LeaveMatchmakingParam());
  ConnectingPopup::Close();
  Menus().ClosePopup(*matchmakingQueuePUP);
  EndSearch();
}

void Menu::OnMatchmakerMatched(const gs::MatchmakerMatched& /*matched*/) {
  if (gs::Socket* socket = Server().Socket()) socket->OnMatchmakerMatched.Unsubscribe(this);
  // The flag tells a late join report and OnMenuHide that the search succeeded; stopping the
  // process keeps it from leaving the queue for the next set.
  foundAMatch = true;
  matchmakingProcess.Stop();
  Menus().OpenPopup("InitializingMatch_PUP");
}

void Menu::OnRoundReady(const MatchMessageRoundDataInitialized& /*data*/) {
  NakamaGameplayManager::Instance->OnRoundDataInitialized.Unsubscribe(this);
  // The round start is queued rather than run inside the match event, and the unsubscribe above
  // lets one search start one round.
  engine::MainQueue::Post(engine::Callback<>(this, [this] { StartRound(); }));
}

void Menu::OnMatchFailed(MatchFailure failure) {
  // A failure matters in two phases, the search and the unpaid countdown; outside both it is
  // ignored.
  if (!searching && !pendingCharge) return;
  if (pendingCharge) {
    // The countdown stops when its screen goes, so the unpaid round never begins.
    pendingCharge = false;
    // Without this, the next session to initialize would still call ChargeRound. As pendingCharge
    // is already false, the EndSearch below also drops OnMatchFailed.
    Round::Any().SessionInitialized.Unsubscribe(this);
    Menus().OpenMenu(*myMenu);
  }
  Menus().ClosePopup();
  if (failure == MatchFailure::Disconnected) {
    DialoguePopups::Instance->OpenOKPopup(
        "Network Failure", "You have been disconnected, please check your internet connection.");
  } else {
    DialoguePopups::Instance->OpenOKPopup(kJoinFailureTitle, kJoinFailureText);
  }
  EndSearch();
}

void Menu::EndSearch() {
  searching = false;
  matchmakingProcess.Stop();
  if (NakamaGameplayManager::Instance) {
    NakamaGameplayManager::Instance->OnRoundDataInitialized.Unsubscribe(this);
    // During the countdown the failure handler has to stay, as it is what calls off the unpaid
    // round.
    if (!pendingCharge) NakamaGameplayManager::Instance->OnMatchFailed.Unsubscribe(this);
  }
  if (NakamaManager::Instance) {
    if (gs::Socket* socket = Server().Socket()) socket->OnMatchmakerMatched.Unsubscribe(this);
  }
  Menus().SetBackEnabled(true);
}

void Menu::StartRound() {
  Menus().SetBackEnabled(true);
  Menus().ClosePopup();
  searching = false;
  // The balance may have dropped during the search, so it is checked again; a short one leaves the
  // match before a charge is pending.
  if (CurrencyManager::Instance->Coins() < curPrice) {
    Shop::Instance->Open(Shop::kCoins);
    NakamaGameplayManager::Instance->LeaveGame();
    EndSearch();
    return;
  }
  // Set, like the subscription, before the countdown opens, so that neither a failure nor the
  // session start finds the charge unprepared.
  pendingCharge = true;
  // Only the round that this screen prepared pays its price; every other room's round pays its own.
  Round::Any().SessionInitialized.Subscribe(this, [this](const SessionProperties&) { ChargeRound(); });
  BingoManager::Instance->SaveSessionData(CurrentRoom(), cardsCount, 4, betLevel, false, autoDaubHelper, 0,
                                          {}, -1);
  Menus().OpenMenu("Countdown_MENU");
}

void Menu::ChargeRound() {
  Round::Any().SessionInitialized.Unsubscribe(this);
  // The exchange clears the flag as it tests it, so one StartRound leads to one charge at most.
  if (!std::exchange(pendingCharge, false)) return;
  NakamaGameplayManager::Instance->OnMatchFailed.Unsubscribe(this);
  const RoomProperties& room = CurrentRoom();
  CurrencyManager::Instance->ConsumeCoins(curPrice, "round_start_specialRoom",
                                          {.reason = Reason::StartRound_SpecialRoom,
                                           .place = Place::gameLobby,
                                           .room = room.RoomIndex + 1,
                                           .item = Item::StartRound});
  const int freeAutoDaubs = FreeAutoDaubs();
  if (autoDaubHelper && freeAutoDaubs > 0)
    engine::Prefs::SetInt(PlayerPrefsKeys::FreeAutoDaubs, freeAutoDaubs - 1);
  PlayerManager::Instance->RecordRoundPlayed();
  NakamaGameplayManager::Instance->RoundStarted();
  if (autoDaubHelper && FreeAutoDaubs() <= 0) RecordCoinSink(room.cardCost, Item::AutoDaub);
  // Counting starts at the second level: bet 3 records 2 * 100 = 200, whatever curPrice was.
  if (betLevel > 1) RecordCoinSink((betLevel - 1) * kCoinsSinkPerBetLevel, Item::UpgradeCardBet);
  if (cardsCount >= 2) RecordCoinSink(cardsCount * room.cardCost, Item::IncreaseNumberOfCards);
}
