/*
 * Declares the component that reports events to the events-analytics service. Its public methods
 * fix the names and keys, and all end in the private Send, which tests readiness, so callers need
 * not.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/analytics/analytics.h"

/// Wraps the events-analytics service. Events raised before that is ready are dropped.
class FirebaseManager final : public engine::Component {
 public:
  // Sends the given name whatever it is, while LogEvent goes by the list.
  void CustomLogEvent(const std::string& eventName) { Send(eventName); }
  void CustomLogEventWithParameter(const std::string& eventName, const std::string& paramaterName, int index);
  /// Sends only the names in `events`.
  void LogEvent(const std::string& key);

  // The login type is the event name itself, not a parameter.
  void UserLogin(const std::string& loginType) { Send(loginType); }
  void GameStart() { Send("game_start"); }
  // Goes through the indexed form, so the level is sent as text.
  void LevelUp(int level) { CustomLogEventWithParameter("level_up", "level", level); }
  void RecordTutorial(const std::string& step) { Send("tutorial_step_new", {{"Step", step}}); }
  void RealPurchase(const std::string& productId);
  void CompleteHOG(int room);

  // The day is part of the name: day 3 gives "daily_reward_day3".
  void DailyRewardTaken(int day) { Send("daily_reward_day" + std::to_string(day)); }
  void DailySpin() { Send("daily_spin"); }
  void DailyVideo(int day) { Send("daily_video", {{"day", day}}); }
  void QuestPUPShow() { Send("quest_pup_show"); }
  void QuestComplete(const std::string& questID, const std::string& questType);
  void OnEventStart(const std::string& eventName, int level);
  void OnEventComplete(const std::string& eventName, int userLevel, int eventLevel);

 private:
  void Start() override;
  void OnPlayerLogin();
  void Send(const std::string& name, platform::AnalyticsValues values = {});

  // A new name for LogEvent must be added here, or it is dropped without a message.
  const std::vector<std::string> events{"eventStart", "roundComplete", "levelUp"};
};
