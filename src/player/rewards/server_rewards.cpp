/*
 * Listens to the backend's messages and, some seconds after one titled "reward", credits its coins
 * and flowers to the wallet. The credit is hidden at first, while running totals feed the popup.
 * Closing the popup plays the animations for the whole sum and clears the totals, so that the next
 * reward starts a new sum.
 */
#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "player/saturated_sum.h"
#include "player/wallet/currency_manager.h"
#include "shell/dialogs/stackable_popups_manager.h"

/// Pays the rewards that the backend pushes as messages, and adds them up in one popup until that is closed.
class ServerRewards final : public engine::Component {
 private:
  static constexpr float kHandleAfter = 3;
  static constexpr float kFlyAfter = 0.2F;

  void Start() override {
    Networking::NetworkManager::Instance->Listener.Subscribe(this, &ServerRewards::OnMessage);
    Networking::NetworkManager::Instance->SetTraceMessages(true);
    gsRewardPUP->OnHide.Subscribe(this, &ServerRewards::ClosedGSRewardPopup);
  }

  void OnMessage(const Networking::MessageEventArgs& message) {
    engine::Log::Info("<b>Received a message:</b> " + message.Data.JSON());
    // The lambda keeps its own copy of the data, since it runs three seconds later, when the
    // message passed in by reference may be gone. Other titles are only logged.
    if (message.Data.GetString("title") == "reward")
      Invoke(kHandleAfter, [this, reward = message.Data] { Pay(reward); });
  }

  void Pay(const Networking::NetworkData& reward) {
    // A reward may leave out either currency; a missing amount counts as 0 and is not credited
    // below.
    const int coins = reward.GetInt("coins").value_or(0);
    const int flowers = reward.GetInt("flowers").value_or(0);
    totalMessageCoins = SaturatedSum(totalMessageCoins, coins);
    totalMessageFlowers = SaturatedSum(totalMessageFlowers, flowers);
    // Causes are joined in order of arrival: "A", then "B", reads "A and B".
    totalMessageCause += (totalMessageCause.empty() ? "" : " and ") + reward.GetString("cause").value_or("");

    const Source source{
        .reason = Reason::GamesparksReward, .place = Place::reward, .item = Item::GamesparksReward};
    CurrencyManager& wallet = *CurrencyManager::Instance;
    // The wallet gets this message's amount, not the total, or earlier rewards would be paid
    // again. With 100 and then 50 coins it is credited 100 and 50, while the popup shows 150.
    if (coins > 0) wallet.AddCoins(coins, source, /*hidden=*/true);
    if (flowers > 0) wallet.AddFlowers(flowers, source, /*hidden=*/true);

    // Requested for each message, also while the popup is open; the texts are then rewritten with
    // the new totals.
    StackablePopupsManager::Instance->AddPopup(gsRewardPUP);
    gsRewardCauseTXT->SetText(totalMessageCause);
    gsRewardCoinsTXT->SetNumber(totalMessageCoins);
    gsRewardFlowersTXT->SetNumber(totalMessageFlowers);
  }

  void ClosedGSRewardPopup() {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    // Every message that the popup sums up has been credited, held back from the header until now.
    if (totalMessageCoins > 0)
      wallet.AddCoinsWithAnimation(totalMessageCoins, {nullptr, kFlyAfter}, {}, /*fake=*/true);
    // Marked as fake because Pay has already credited these flowers; a real addition would pay
    // them twice.
    if (totalMessageFlowers > 0)
      wallet.AddFlowersWithAnimation(totalMessageFlowers, {nullptr, kFlyAfter}, {}, /*fake=*/true);
    // Must come after the animations, which read the totals. A reward still waiting out its delay
    // is not in them yet and opens the next sum.
    totalMessageCoins = totalMessageFlowers = 0;
    totalMessageCause.clear();
  }

  Field<ui::Popup> gsRewardPUP{this, "gsRewardPUP"};
  Field<ui::Text> gsRewardCauseTXT{this, "gsRewardCauseTXT"};
  Field<ui::Text> gsRewardCoinsTXT{this, "gsRewardCoinsTXT"};
  Field<ui::Text> gsRewardFlowersTXT{this, "gsRewardFlowersTXT"};
  int totalMessageCoins = 0, totalMessageFlowers = 0;
  std::string totalMessageCause;
};

namespace {
const engine::Registration<ServerRewards> kRegistration("ServerRewards");
}
