/*
 * Declares the component that reports app events, with the event and parameter names it uses. The
 * short reporting methods are defined here and the longer ones in the source file, but all of them
 * end in the private Send, which checks the client. Initialize is public so that other code can
 * start the client before a login does.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/analytics/analytics.h"
#include "platform/store/store_purchase.h"

/// Wraps the social network's app events. Those raised before its client is initialised are dropped.
class FacebookAnalyticsManager final : public engine::Component {
 public:
  // These texts are handed on exactly as written, so changing one changes the name under which an
  // event or value is reported.
  static constexpr const char* InitiateCheckout = "EVENT_NAME_INITIATED_CHECKOUT";
  static constexpr const char* AchievedLevel = "EVENT_NAME_ACHIEVED_LEVEL";
  static constexpr const char* ActivateApp = "EVENT_NAME_ACTIVATED_APP";
  static constexpr const char* CompleteTutorial = "EVENT_NAME_COMPLETED_TUTORIAL";
  static constexpr const char* InAppAdClick = "EVENT_NAME_AD_CLICK";
  static constexpr const char* InAppAdImpression = "EVENT_NAME_AD_IMPRESSION";
  static constexpr const char* AdTypeParameter = "EVENT_PARAM_AD_TYPE";
  static constexpr const char* SuccessParameter = "EVENT_PARAM_SUCCESS";
  static constexpr const char* LevelParameter = "EVENT_PARAM_LEVEL";
  static constexpr const char* ContentIDParameter = "EVENT_PARAM_CONTENT_ID";
  static constexpr const char* ContentTypeParameter = "EVENT_PARAM_CONTENT_TYPE";
  static constexpr const char* CurrencyParameter = "EVENT_PARAM_CURRENCY";
  static constexpr const char* NumberOfItemsParameter = "EVENT_PARAM_NUM_ITEMS";

  /// Initialises the client if need be, reports the app as in use, and calls back.
  void Initialize(engine::Callback<> callback);

  // The key becomes the event name unchecked; there is no list of allowed names.
  void LogEvent(const std::string& key) { Send(key); }
  void OnGameStarted() { Send("gameStarted"); }
  void OnTutorialCompleted() { Send(CompleteTutorial, {{SuccessParameter, 1}}); }
  void OnLevelCompleted(int level);
  // The count is part of the name, so each count is an event of its own: 3 gives "rw_watched_3".
  void OnRewardedVideosCompleted(int count) { Send("rw_watched_" + std::to_string(count)); }
  void OnRewardedVideoAdShowed() { Send(InAppAdClick, {{AdTypeParameter, "reward_video"}}); }
  void OnAdRevenued() { Send(InAppAdImpression, {{AdTypeParameter, "reward_video"}}); }
  void OnPurchaseCompleted(const platform::StorePurchase& product);
  void OnEventStart(const std::string& eventName, int level);
  void OnEventComplete(const std::string& eventName, int userLevel, int eventLevel);

 private:
  void Start() override;
  void OnPlayerLogin();
  // Passed to Initialize by OnPlayerLogin, so it runs after the client is up and the app was
  // activated, and Send's check then lets it through.
  void InitializeCallback() { Send(ActivateApp); }
  void ActivatedApp(const engine::Callback<>& callback);
  void Send(const std::string& name, platform::AnalyticsValues values = {});
};
