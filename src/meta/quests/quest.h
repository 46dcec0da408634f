#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/round/session_rewards.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "meta/quests/quest_rules.h"

class QuestSlot;
class QuestsManager;
namespace Networking {
class NetworkData;
}

void ParseValue(std::string_view text, SessionRewardTypes& type);

/// One task of the daily or the weekly list. Each kind listens to one event of the game, and counts it once
/// it matters; the manager draws, pays and saves it, and a row on the quest popup shows it.
class Quest : public engine::Component {
 public:
  enum class QuestTypes { daily, weekly };
  using QuestRange = ::QuestRange;

  Setting<std::string> QuestID{this, "QuestID"};
  Setting<engine::Picture> Icon{this, "Icon"};
  /// Only coins, flowers and power-ups are paid.
  Setting<SessionRewardTypes> RewardType{this, "RewardType", SessionRewardTypes::Coins};
  Setting<QuestTypes> QuestType{this, "QuestType", QuestTypes::daily};
  Setting<engine::Picture> RewardIcon{this, "RewardIcon"};
  /// In ascending order of level.
  Setting<std::vector<QuestRange>> questRanges{this, "questRanges"};

  int RequiredAmount = 0;
  int CurrentAmount = 0;
  int RewardAmount = 0;

  virtual std::string Title() const { return {}; }
  virtual std::string Description() const { return {}; }
  virtual void SubscribeToHandler() {}
  virtual void UnsubscribeToHandler() {}
  virtual void QuestCompleted() {}
  /// An inactive quest keeps its row hidden and is not initialised.
  virtual bool IsActive() const { return true; }

  /// Sets the quest up for the window, from its saved record when it has one.
  void Initialize(int playerLevel, QuestSlot& slot, const Networking::NetworkData* savedData);
  /// One counted event; nothing once the target is reached.
  void IncreasePorgress();
  /// Back to nothing, and deaf, for the next window.
  void ClearData();

  void SetManager(QuestsManager& manager);
  int GetCurRange() const { return curRange; }
  bool IsFinished() const { return finished; }
  bool IsClaimed() const { return claimed; }
  bool IsInitialized() const { return initialized; }
  Ref<QuestSlot> GetQuestSlot() const { return mySlot; }
  void MarkAsClaimed() { claimed = true; }

 protected:
  /// Tells the manager and stops listening: what every kind does on completion.
  void ReportCompleted();
  /// This tier's entry of a per-tier list, or 0 when the list has none.
  int TierEntry(const std::vector<int>& perTier) const;
  /// The translation of `key`, with {0} and {1} filled in.
  static std::string Format(const std::string& key, const std::string& first, const std::string& second = {});
  /// The owner of what SubscribeToHandler subscribes; a new one for each subscription, none while deaf.
  engine::Object& Listening();
  void StopListening() { listening.reset(); }

  Ref<QuestsManager> myManager;
  Ref<QuestSlot> mySlot;
  int curRange = 0;
  bool finished = false;
  bool claimed = false;
  bool initialized = false;

 private:
  std::unique_ptr<engine::Object> listening;
};

void ParseValue(std::string_view text, Quest::QuestTypes& type);
