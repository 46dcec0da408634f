/*
 * Plays real rounds in a signed-in game and checks what the quest board counts, pays and saves.
 * Progress reaches the backend in delayed batches, so the tests wait before a relaunch that must
 * read it back. Quests are looked up by id after a relaunch, since the board then holds a new
 * draw. The later tests replace the account's data through a raised login to see that nothing of
 * the former account stays.
 */
#include <algorithm>
#include <map>

#include "backend/results.h"
#include "engine/system/prefs.h"
#include "meta/quests/quest_kinds.h"
#include "meta/quests/quest_slot.h"
#include "meta/quests/quests_manager.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "support/round_test.h"

namespace {

using Quests = RoundTest;

QuestsManager& Board() { return *QuestsManager::Instance; }

/// The first drawn quest that counts every round, whatever its cards and bet.
Quest* RoundCounter(const std::vector<engine::Ref<Quest>>& draw) {
  for (const engine::Ref<Quest>& quest : draw) {
    if (dynamic_cast<RoundQuest*>(quest.Get())) return quest.Get();
  }
  return nullptr;
}

// Gives null for an id that is not in the draw. Where a test uses the result unchecked, it relies
// on the draw having kept that id.
Quest* Named(const std::vector<engine::Ref<Quest>>& draw, const std::string& id) {
  for (const engine::Ref<Quest>& quest : draw) {
    if (*quest->QuestID == id) return quest.Get();
  }
  return nullptr;
}

// Copies the amounts by id, so that they can be compared with those of the quests after a
// relaunch.
std::map<std::string, int> Amounts(const std::vector<engine::Ref<Quest>>& draw) {
  std::map<std::string, int> amounts;
  for (const engine::Ref<Quest>& quest : draw) amounts[*quest->QuestID] = quest->CurrentAmount;
  return amounts;
}

// Any type but Flowers reads the coins. For a reward that is neither, the tests therefore expect
// this balance to stay the same.
int Balance(SessionRewardTypes type) {
  const CurrencyManager& wallet = *CurrencyManager::Instance;
  return type == SessionRewardTypes::Flowers ? wallet.Flowers() : wallet.Coins();
}

TEST_F(Quests, ARoundQuestIsShownOncePaysItsRewardOnceAndSurvivesARelaunch) {
  SignIn("set /mission null");
  Quest* quest = RoundCounter(Board().DailyQuests());
  ASSERT_NE(quest, nullptr) << "the draw has no round quest";
  const std::string id = *quest->QuestID;
  const int target = quest->RequiredAmount, reward = quest->RewardAmount;
  ASSERT_GE(target, 1);
  for (int round = 0; round < target; ++round) {
    // Checked before each round, so a quest that finishes too early fails here.
    EXPECT_FALSE(quest->IsFinished());
    StartRound({});
    Manager().QuitSession();
  }
  EXPECT_TRUE(quest->IsFinished());
  EXPECT_EQ(quest->CurrentAmount, target);
  // The notice shows outside the lobby, but the quests menu must hold back until the lobby opens.
  Play("until #notifiUIEG 1\nabsent #questsPUP 1");

  ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
  Play("until #questsPUP\nuntil #questsLobbyMarker\ntap #questsPUP/closeBTN\nabsent #questsPUP");
  // Leaving the lobby and coming back must not bring the menu up a second time.
  ui::MenuManager::Instance->OpenMenu("CardSelection_MENU");
  ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
  Play("wait 1\nabsent #questsPUP");

  const SessionRewardTypes type = *quest->RewardType;
  const int before = Balance(type);
  quest->GetQuestSlot()->ClaimReward();
  // The second claim must pay nothing, as the balance is checked below against a single reward.
  quest->GetQuestSlot()->ClaimReward();
  Play("wait 3");
  const auto waiting = [](const engine::Ref<Quest>& other) {
    return other->IsFinished() && !other->IsClaimed();
  };
  // The same rounds may have finished other quests, and the lobby marker has to stay for as long
  // as one of them is unclaimed.
  const bool othersWait = std::ranges::any_of(Board().DailyQuests(), waiting) ||
                          std::ranges::any_of(Board().WeeklyQuests(), waiting);
  Play(othersWait ? "until #questsLobbyMarker 0" : "absent #questsLobbyMarker 0");
  if (type == SessionRewardTypes::Coins || type == SessionRewardTypes::Flowers) {
    EXPECT_EQ(Balance(type) - before, reward);
  }
  EXPECT_TRUE(quest->IsClaimed());

  Play("relaunch\nuntil #Lobby_MENU 30\nwait 2");
  const Quest* again = Named(Board().DailyQuests(), id);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsClaimed());
  EXPECT_EQ(again->CurrentAmount, target);
  // The balance is compared with the one before the claim, so a reward lost or paid again by the
  // relaunch shows.
  EXPECT_EQ(Balance(type),
            before + (type == SessionRewardTypes::Coins || type == SessionRewardTypes::Flowers ? reward : 0));
}

TEST_F(Quests, ADayLaterTheDailyQuestsAreDrawnAnewAndTheWeeklyKeepTheirProgress) {
  SignIn("set /mission null");
  for (int round = 0; round < 2; ++round) {
    StartRound({.cards = 4, .bet = 2});
    Manager().QuitSession();
  }
  // Gives the queued counts time to be saved, without which the weekly amounts could not come back
  // equal.
  Wait(4);
  const std::map<std::string, int> weekly = Amounts(Board().WeeklyQuests());
  const std::map<std::string, int> daily = Amounts(Board().DailyQuests());
  // Makes sure that some daily quest did count both rounds. Otherwise the zeros expected below
  // would prove nothing.
  EXPECT_TRUE(std::ranges::any_of(daily, [](const auto& entry) { return entry.second == 2; }));

  Play("relaunch 25\nuntil #Lobby_MENU 30\nwait 2");
  EXPECT_EQ(Amounts(Board().WeeklyQuests()), weekly);
  for (const engine::Ref<Quest>& quest : Board().DailyQuests()) {
    EXPECT_EQ(quest->CurrentAmount, 0) << *quest->QuestID;
    EXPECT_FALSE(quest->IsClaimed()) << *quest->QuestID;
  }
}

TEST_F(Quests, ANewWindowIsNotOverwrittenByWhatTheOldOneHadQueued) {
  SignIn("set /mission null");
  StartRound({.cards = 4, .bet = 2});
  Manager().QuitSession();
  // The round's counts are still waiting for their batch when the window ends.
  engine::Prefs::SetInt("QUESTTIME", engine::Prefs::GetInt("QUESTTIME") - 2 * 86'400);
  // The stored start was just moved back by 172,800 seconds, so this check finds the window over
  // while the old counts are still queued.
  Board().CheckTimer();
  // Lets anything still queued go out first, so that a late write of the old counts would show
  // after the relaunch.
  Wait(4);
  Play("relaunch\nuntil #Lobby_MENU 30\nwait 2");
  for (const engine::Ref<Quest>& quest : Board().DailyQuests())
    EXPECT_EQ(quest->CurrentAmount, 0) << *quest->QuestID;
}

/// Raises a login of another account, as a link that switches to it does.
void LogInAs(const std::string& data) {
  Networking::IAccountDetailsData details;
  details.ScriptData = Networking::NetworkRequestData(data);
  PlayerManager::Instance->OnPlayerLogin.Raise(details, true);
}

TEST_F(Quests, ALinkToAnotherAccountShowsThatAccountsQuestsOnly) {
  SignIn("set /mission null");
  StartRound({.cards = 4, .bet = 2});
  Manager().QuitSession();
  const std::vector<engine::Ref<Quest>> draw = Board().DailyQuests();
  const std::string first = *draw.at(0)->QuestID, second = *draw.at(1)->QuestID;
  // The new account has a record for the first quest alone. The second and the weekly ones must
  // fall back to 0 and not keep the rounds just played.
  LogInAs(R"({"userId": "other", "questsData": {")" + first +
          R"(": {"currentAmount": 1, "curRange": 0, "claimed": true, "fresh": false}}})");
  Play("wait 4");
  EXPECT_EQ(Named(Board().DailyQuests(), first)->CurrentAmount, 1);
  EXPECT_TRUE(Named(Board().DailyQuests(), first)->IsClaimed());
  EXPECT_EQ(Named(Board().DailyQuests(), second)->CurrentAmount, 0);
  for (const engine::Ref<Quest>& quest : Board().WeeklyQuests()) EXPECT_EQ(quest->CurrentAmount, 0);
}

// Each record is damaged in its own way: a tier of 99, a list in place of a record, an id that no
// quest has, and numbers or strings where objects belong.
TEST_F(Quests, DamagedRecordsReadAsFreshWithNoException) {
  SignIn("set /mission null");
  const std::string id = *Board().DailyQuests().at(0)->QuestID;
  const std::string other = *Board().DailyQuests().at(1)->QuestID;
  LogInAs(R"({"userId": "other", "questGlobalRewardProgress": "many", "weeklyQuestsData": 7,
      "questsData": {")" +
          id + R"(": {"curRange": 99, "currentAmount": 3, "fresh": false}, ")" + other +
          R"(": [1, 2], "nobody": {"fresh": false}},
      "missionProgress": {"missionID": 5, "progress": {"rewardClaimed": "yes", "itemsCollectedCount": "x"}}})");
  // Opens both tabs, so that the code which shows the quests runs on the damaged data too.
  Play("wait 1\ntap #QuestsBTN\nuntil #questsPUP\ntap \"Weekly\"\nwait 1\nback");
  EXPECT_EQ(Named(Board().DailyQuests(), id)->CurrentAmount, 0);
  EXPECT_EQ(Board().GlobalRewardProgress(), 0);
}

}  // namespace
