/*
 * Carries a round's score to the backend and the day's standings back to the screen. At login it
 * reads the prize table and the scoring rules, then asks for prizes; when a round ends it submits
 * the score, and when the summary menu hides it queues the popup. Showing the popup fetches the
 * board, and `OnBoard` fills the texts and slots and starts the countdown. `returnedFromSummary`
 * and `previousPoints` link a finished round to the next board that shows the player, so that the
 * points can count up.
 */
#include "meta/leaderboard/daily_leaderboard.h"

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/menus/ui_element.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/daily/countdown_text.h"
#include "meta/inbox/inbox_manager.h"
#include "meta/leaderboard/facebook_leaderboard.h"
#include "meta/leaderboard/leaderboard_slot.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "shell/dialogs/global_popup.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/yielders.h"
#include "shell/foundations/z_helper.h"
#include "shell/localization/localization_manager.h"
#include "shell/motion/animation_storage.h"

namespace {

constexpr float kCountUpAfter = 0.5F;
constexpr float kCountUpFor = 0.5F;

}  // namespace

void DailyLeaderboard::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &DailyLeaderboard::OnPlayerLogin);
  BingoManager::Instance->SessionCompleted.Subscribe(this, &DailyLeaderboard::RecordSessionScore);
  roundSummaryMENU->OnHide.Subscribe(this, [this] { StackablePopupsManager::Instance->AddPopup(myPopup); });
  // Today's panel is opened first, so the popup starts there even if the friends' panel was open
  // when it last closed.
  myPopup->OnShow.Subscribe(this, [this] {
    OpenPanel(0);
    FetchLeaderboardData();
  });
  myPopup->OnHide.Subscribe(this, [this] {
    // `UpdatingPopupTimer` loops without an exit, so dropping its handle is what ends it. The
    // slots of both boards are then told, whichever panel was open.
    countdown = {};
    for (const Ref<LeaderboardSlot>& slot : leaderBoardSlots) slot->LeaderboardClosed();
    FacebookLeaderBoard::Instance->LeaderboardClosed();
  });
}

void DailyLeaderboard::OnPlayerLogin(const Networking::IAccountDetailsData& /*details*/,
                                     bool explicitLinking) {
  // A login that links an account keeps the table and scoring already read, and does not ask for
  // prizes again.
  if (explicitLinking) return;
  const Networking::NetworkData settings = OnlineGameSettings::Document();
  const std::vector<LeaderBoardRewardsRowData> rows = ReadRewardTable(settings);
  const auto& pool = leaderBoardRewardsRows;
  // A table longer than the pool is not shown in part: the rows stay as they were and only the log
  // tells. A shorter one hides the rest, so 5 rows in a pool of 8 switch off indexes 5 to 7.
  if (rows.size() > pool.size()) {
    engine::Log::Error("LB Rows Data count exceeded limit, increase the pool or decrease the rowsData.");
  } else {
    for (std::size_t index = 0; index < pool.size(); ++index) {
      pool[index]->SetActive(index < rows.size());
      if (index < rows.size()) pool[index]->SetRow(rows[index]);
    }
  }
  scoring = ReadScoring(settings);
  ClaimPrizes();
}

void DailyLeaderboard::RecordSessionScore(int daubsMade, int bingosMade, int /*cardsCount*/) {
  const int score = RoundScore(daubsMade, bingosMade, scoring);
  // Stays set until a board arrives that has a slot for the player, so a failed fetch in between
  // does not lose the count-up.
  returnedFromSummary = true;
  AddScore(score);
  engine::Log::Info("Recording session score... Daubs: " + std::to_string(daubsMade) +
                    " Bingos: " + std::to_string(bingosMade) + " Total score: " + std::to_string(score));
}

void DailyLeaderboard::AddScore(int score) {
  const PlayerManager& player = *PlayerManager::Instance;
  const auto onAnswer = [](const Networking::INetworkResponse& response) {
    if (response.HasErrors) {
      engine::Log::Info("<color=red>Failed to submit player score. " + response.ErrorMessage() + "</color>");
    } else {
      engine::Log::Info("<color=green>Successfuly submitted player score.</color>");
    }
  };
  Networking::NetworkManager::Instance->SubmitToDailyLeaderboard(
      score, player.GetCurSelectedAvatarIndex(), player.GetCurSelectedFrameIndex(),
      player.GetCustomAvatarURL(), {this, onAnswer});
}

// Puts placeholders in place before asking, so that values from an earlier board are not read as
// current. `OnBoard` replaces the rank, points, rounds and rewards only when the answer has a row
// for the player; otherwise these placeholders remain.
void DailyLeaderboard::FetchLeaderboardData() {
  prefetchTXT->SetText(Translate("Loading leaderboard..."));
  remainingTimeTXT->SetText(Translate("Loading..."));
  playerRankTXT->SetText("-");
  ownPointsTXT->SetText("");
  ownRoundsTXT->SetText("");
  reward_1TXT->SetText("-");
  reward_2TXT->SetText("-");
  Networking::NetworkManager::Instance->GetTodayLeaderboard({this, &DailyLeaderboard::OnBoard});
}

void DailyLeaderboard::OnBoard(const Networking::INetworkResponse& response) {
  const auto board =
      response.HasErrors || !response.ScriptData ? std::nullopt : ReadTodayBoard(*response.ScriptData);
  // A failed answer and one that cannot be read end the same way: the slots, the end time and
  // `previousPoints` keep their values.
  if (!board) {
    engine::Log::Info("<color=red>Failed to receive a leaderboard response. " +
                      (response.HasErrors ? response.ErrorMessage() : "Its keys are incomplete.") +
                      "</color>");
    prefetchTXT->SetText(Translate("Failed to load leaderboard..."));
    return;
  }
  // The time left is worked out from the board's own time and then added to the device clock. If
  // the board's time is 3600 seconds before midnight, the end is 3600 seconds from now on this
  // device, even if its clock is set wrong.
  leaderboardEndDate = engine::Time::UnixSeconds() + SecondsToUtcMidnight(board->time);
  // The answer can come after the popup has hidden. A countdown started then would have no hide
  // ahead to stop it until the popup had been shown again.
  if (myPopup->Visible()) countdown = Run(UpdatingPopupTimer());

  if (board->empty) {
    prefetchTXT->SetText(Translate("No players joined yet, play a round to join..."));
  } else {
    leaderboardShortCode = board->shortCode;
    prefetchTXT->SetText("");
  }

  const PlayerManager& player = *PlayerManager::Instance;
  LeaderBoardPlayerData own{.playerName = "", .customAvatarURL = "-"};
  // Placement, points and rounds come from the backend, while the looks come from the device, so a
  // change of avatar or frame shows at once.
  if (board->own) {
    own = *board->own;
    own.avatar = player.GetCurSelectedAvatarIndex();
    own.frame = player.GetCurSelectedFrameIndex();
    own.customAvatarURL = player.GetCustomAvatarURL();
    engine::Log::Info("localPlayerData.customAvatarURL : " + own.customAvatarURL);
    playerRankTXT->SetText(ZHelper::NumberToPosition(own.placement));
    ownPointsTXT->SetText(own.points + " " + Translate("Points"));
    ownRoundsTXT->SetText(own.rounds + " " + Translate("Rounds"));
    reward_1TXT->SetText(board->rewardCoins);
    reward_2TXT->SetText(board->rewardFlowers);
  }

  const BoardLayout layout =
      InitializeLeaderboard(leaderBoardSlots, board->rows, own, *playerSlotsScrollRect);
  // Without a slot for the player there is nothing to animate; the flag and the old total wait for
  // a later board.
  if (layout.playerSlot < 0) return;
  const int points = PointsValue(own.points);
  // With 120 points on the last board and 150 on this one, the slot is set back to 120 and then
  // counts up to 150. The first count-up starts from 0. A refetch with no round in between skips
  // this.
  if (returnedFromSummary) {
    LeaderboardSlot& slot = *leaderBoardSlots[static_cast<std::size_t>(layout.playerSlot)];
    const std::string suffix = " " + Translate("Points");
    slot.PointsText().SetText(std::to_string(previousPoints) + suffix);
    slot.Run(AnimationStorage::IncreaseTextNumbersWithStatitcText(kCountUpAfter, &slot.PointsText(), suffix,
                                                                  previousPoints, points, kCountUpFor));
    returnedFromSummary = false;
  }
  // Updated only after the animation has been given the old total as its starting value.
  previousPoints = points;
}

BoardLayout DailyLeaderboard::InitializeLeaderboard(const std::vector<Ref<LeaderboardSlot>>& slots,
                                                    const std::vector<LeaderBoardPlayerData>& players,
                                                    const LeaderBoardPlayerData& own,
                                                    ui::ScrollView& scroll) {
  // `LayoutBoard` decides which row goes in which slot, and `slotRows` is read at every slot
  // index, so it needs an entry for each. A slot with neither a row nor the player is switched
  // off, which clears what an earlier, longer board left.
  const BoardLayout layout =
      LayoutBoard(static_cast<int>(players.size()), own.placement, static_cast<int>(slots.size()));
  if (layout.overflowed) engine::Log::Error("playersData count exceeded slots pool count.");
  for (std::size_t index = 0; index < slots.size(); ++index) {
    const bool isPlayer = static_cast<int>(index) == layout.playerSlot;
    const auto& row = layout.slotRows[index];
    slots[index]->SetActive(row.has_value() || isPlayer);
    if (row) slots[index]->SetSlot(players[static_cast<std::size_t>(*row)], false);
  }
  if (layout.playerSlot < 0) return layout;
  // Comes after the loop so that the own row wins if the layout also put a listed row in this
  // slot. A layout scroll of 0.25 becomes a position of 0.75, and no scroll value leaves the view
  // where it is.
  slots[static_cast<std::size_t>(layout.playerSlot)]->SetSlot(own, true);
  // The board's own scale puts 1 at the top.
  if (layout.scroll) scroll.SetNormalizedPosition({0, 1.0F - *layout.scroll});
  return layout;
}

void DailyLeaderboard::OpenPanel(int panel) {
  // Any value but 0, negative ones included, opens the friends' panel.
  const bool global = panel == 0;
  if (global) {
    friendsPanel->HideImmediate();
    globalPanel->ShowImmediate();
  } else {
    globalPanel->HideImmediate();
    friendsPanel->ShowImmediate();
  }
  globalTabSelected->SetActive(global);
  friendsTabSelected->SetActive(!global);
  // Asked for on every switch to the friends' panel, with the short code that the last non-empty
  // daily board left.
  if (!global) FacebookLeaderBoard::Instance->InitializeSocialLeaderboard();
}

engine::Sequence DailyLeaderboard::UpdatingPopupTimer() {
  // Until the popup hides; past the day's end it asks for the next day's board every second until one comes.
  while (true) {
    // Taken from the clock on each pass instead of counting down by 1, so late wake-ups do not add
    // up.
    const double remaining = leaderboardEndDate - engine::Time::UnixSeconds();
    remainingTimeTXT->SetText(HoursMinutesSeconds(remaining));
    if (remaining <= 0) FetchLeaderboardData();
    co_await Yielders::GetWaitForSeconds(1);
  }
}

void DailyLeaderboard::ClaimPrizes() {
  Networking::NetworkManager::Instance->ClaimDailyLeaderboardPrizes({this, &DailyLeaderboard::OnPrizes});
}

// Adds up all the prizes for one popup. Prizes of 100 coins for rank 1 and of 50 coins and 2
// flowers for rank 3 give 150 coins, 2 flowers and both places, joined by a comma.
void DailyLeaderboard::OnPrizes(const Networking::INetworkResponse& response) {
  if (response.HasErrors || !response.ScriptData) return;
  int coins = 0;
  int flowers = 0;
  std::string places;
  for (const Networking::NetworkData& prize : response.ScriptData->Children("prizes")) {
    // A missing amount counts as 0 and a negative one is raised to 0, so it cannot reduce the sum
    // of the others.
    const int prizeCoins = std::max(prize.GetInt("coins").value_or(0), 0);
    const int prizeFlowers = std::max(prize.GetInt("flowers").value_or(0), 0);
    // A prize that pays nothing is left out of the places too.
    if (prizeCoins <= 0 && prizeFlowers <= 0) continue;
    coins += prizeCoins;
    flowers += prizeFlowers;
    places += (places.empty() ? "" : ", ") + ZHelper::NumberToPosition(prize.GetInt("rank").value_or(0));
  }
  // With nothing won there is no popup and no extra inbox fetch.
  if (coins <= 0 && flowers <= 0) return;
  // The backend has sent the prizes to the inbox, where the player collects them.
  if (InboxManager::Instance) InboxManager::Instance->CheckInbox();
  prizePlaceTXT->SetText(Translate("Your place on the daily leaderboard:") + " " + places);
  prizeCoinsTXT->SetNumber(coins);
  prizeFlowersTXT->SetNumber(flowers);
  StackablePopupsManager::Instance->AddPopup(prizePUP);
}

namespace {
const engine::Registration<DailyLeaderboard> kRegistration("DailyLeaderboard",
                                                           {{"OpenPanel", &DailyLeaderboard::OpenPanel}});
}  // namespace
