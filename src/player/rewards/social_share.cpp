/*
 * Posts the store page to the social network and, once the network reports success, pays coins and
 * flowers that fly from the share button. Scenes start it by name through the registration, and
 * the rest happens in the OnShared callback. A share that did not succeed returns early there,
 * leaving the button usable and the stored time untouched.
 */
#include <fmt/chrono.h>

#include "engine/loading/registration.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "engine/ui/button.h"
#include "platform/social/social_network.h"
#include "platform/url/url_opener.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/profile/calendar.h"
#include "player/wallet/currency_manager.h"

/// Shares the game on the social network, for a small reward once a run.
class SocialShare final : public engine::Component {
 public:
  void FacebookShare() {
    engine::Services::Get<platform::SocialNetwork>().FeedShare(
        platform::StorePageUrl(), "Play Plumvale with me!",
        "Join " + PlayerManager::Instance->PlayerName() + " and compete!", {this, &SocialShare::OnShared});
  }

 private:
  static constexpr int kCoins = 25;
  static constexpr int kFlowers = 2;
  static constexpr float kFlyAfter = 0.25F;

  void OnShared(const platform::SocialResult& result) {
    if (!result.Ok()) return;
    // Both grants use this one flight, so coins and flowers leave the button together, 0.25
    // seconds on.
    const Flight flight{fbShareButton->GetNode(), kFlyAfter};
    CurrencyManager::Instance->AddCoinsWithAnimation(
        kCoins, flight, {.reason = Reason::FBShare, .place = Place::reward, .item = Item::FBShare});
    CurrencyManager::Instance->AddFlowersWithAnimation(kFlowers, flight,
                                                       {.reason = Reason::FBShare, .place = Place::reward});
    fbShareButton->SetInteractable(false);
    // Local time as text, month first on a 24-hour clock; code that parses it needs the same
    // pattern.
    engine::Prefs::SetString(PlayerPrefsKeys::FBLastShareTime,
                             fmt::format("{:%m/%d/%Y %H:%M:%S}", LocalDate()));
  }

  Field<ui::Button> fbShareButton{this, "fbShareButton"};
};

namespace {
const engine::Registration<SocialShare> kRegistration("SocialShare",
                                                      {{"FacebookShare", &SocialShare::FacebookShare}});
}
