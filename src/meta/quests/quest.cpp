/*
 * Runs the life that all kinds of quest share. Initialize picks the tier and its amounts and
 * starts listening, counted events go through IncreasePorgress until the target is met, and
 * ClearData ends the window. The kinds supply the event and the wording.
 */
#include "meta/quests/quest.h"

#include <fmt/format.h>

#include "backend/documents/network_data.h"
#include "engine/loading/values.h"
#include "meta/quests/quest_slot.h"
#include "meta/quests/quests_manager.h"
#include "shell/localization/localization_manager.h"

void ParseValue(std::string_view text, SessionRewardTypes& type) {
  // The result is cast straight to the enum, so the words must stand in the enum's order.
  type = SessionRewardTypes(engine::ParseChoice(
      text, "DaubXP BingoXP Coins Flowers GiftBox HOGObject Powerups Missions EventItems"));
}

void ParseValue(std::string_view text, Quest::QuestTypes& type) {
  type = Quest::QuestTypes(engine::ParseChoice(text, "daily weekly"));
}

void Quest::Initialize(int playerLevel, QuestSlot& slot, const Networking::NetworkData* savedData) {
  initialized = true;
  const std::vector<QuestRange>& ranges = *questRanges;
  const SavedQuest saved = ReadSavedQuest(savedData, static_cast<int>(ranges.size()));
  // A restored quest keeps its saved tier, so its target does not move when the player has
  // levelled up since.
  curRange = saved.restore ? saved.curRange : TierForLevel(ranges, playerLevel);
  if (!ranges.empty()) {
    RequiredAmount = ranges[curRange].RequiredAmount;
    RewardAmount = ranges[curRange].RewardAmount;
  }
  if (saved.restore) CurrentAmount = saved.currentAmount;
  // Dropping the old listener first keeps a second Initialize from counting events twice.
  UnsubscribeToHandler();
  SubscribeToHandler();
  mySlot = &slot;
  slot.Initialize(*this);
  // Marks a restored quest as finished without calling QuestCompleted, so it is not reported
  // again.
  if (CurrentAmount >= RequiredAmount) finished = true;
  if (saved.claimed) {
    slot.SetAsClaimed();
    slot.ChangeVisibility(false, true);
    claimed = true;
  } else {
    claimed = false;
    slot.ChangeVisibility(true, true);
  }
}

void Quest::IncreasePorgress() {
  if (CurrentAmount >= RequiredAmount) return;
  ++CurrentAmount;
  if (myManager) myManager->QuestProgressIncreased(*this);
  if (mySlot) mySlot->UpdateProgress(CurrentAmount);
  // True once per window, as the guard above stops later events: with a target of 3, on the third.
  if (CurrentAmount >= RequiredAmount) {
    finished = true;
    QuestCompleted();
  }
}

void Quest::ClearData() {
  CurrentAmount = 0;
  initialized = finished = claimed = false;
  UnsubscribeToHandler();
}

engine::Object& Quest::Listening() {
  listening = std::make_unique<engine::Object>();
  return *listening;
}

void Quest::ReportCompleted() {
  if (myManager) myManager->QuestCompleted(*this);
  UnsubscribeToHandler();
}

int Quest::TierEntry(const std::vector<int>& perTier) const {
  return curRange >= 0 && curRange < std::ssize(perTier) ? perTier[curRange] : 0;
}

std::string Quest::Format(const std::string& key, const std::string& first, const std::string& second) {
  std::string pattern = LocalizationManager::Instance->GetTextTranslation(key);
  try {
    return fmt::format(fmt::runtime(pattern), first, second);
  } catch (const fmt::format_error&) {
    // A translation with a malformed mark is shown raw instead of throwing.
    return pattern;
  }
}

void Quest::SetManager(QuestsManager& manager) { myManager = &manager; }
