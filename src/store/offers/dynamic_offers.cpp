/*
 * Sells limited-time offers in the lobby through slot buttons, a banner, and one popup for single
 * offers and one for groups. At login ReadEntry checks each "offersShop" entry, and SetUpSingle or
 * SetUpGroup lays it out and notes its art's name for the loader; SelectOffer puts the pictures in
 * once the art is ready. All offers share one countdown, time_; when it runs out, isActive goes
 * false and no new purchase starts. A finished purchase comes back through OfferBought, which
 * credits it, and FinishGrant closes the popups after the save.
 */
#include "store/offers/dynamic_offers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <memory>

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "backend/results.h"
#include "bingo/powerups/powerup_storage.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/rewards/reward_grants.h"
#include "player/account/calculate_day_login_count.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/analytics/analytics_tags.h"
#include "shell/dialogs/global_popup.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/launch/loading_online_manager.h"
#include "store/purchases/bought_currency.h"
#include "store/purchases/conf.h"
#include "store/purchases/iap_manager.h"

using engine::Log;
using Networking::NetworkData;

namespace {

const engine::Registration<DynamicOffers> kRegistration("DynamicOffers",
                                                        {{"BuyOfferInOffersGroup",
                                                          &DynamicOffers::BuyOfferInOffersGroup}});
const engine::Registration<LobbyOfferButton> kButtonRegistration("LobbyOfferButton");
const engine::Registration<SingleOfferReward> kRewardRegistration("SingleOfferReward");
const engine::Registration<SingleOfferRewards> kRewardsRegistration("SingleOfferRewards");
const engine::Registration<GroupOfferRewards> kGroupRegistration("GroupOfferRewards");

constexpr float kGroupPopupDelay = 0.5F;

std::string Lower(std::string text) {
  // The parameter is an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

/// The whole text, or what follows its first underscore, as a count; 0 when it is none.
int EventToolCount(const std::string& text) {
  const std::size_t underscore = text.find('_');
  const std::string_view count = underscore == std::string::npos
                                     ? std::string_view(text)
                                     : std::string_view(text).substr(underscore + 1);
  int value = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
  // The number must fill the whole text and be above 0: "event_25" and "25" give 25, while
  // "event_2x", "event_" and "-3" give 0.
  return error == std::errc() && end == count.data() + count.size() && value > 0 ? value : 0;
}

/// Logs why an entry is skipped.
std::nullopt_t Skip(const std::string& id, const std::string& reason) {
  // The returned nullopt lets ReadEntry log and give up in a single return statement.
  Log::Warning(fmt::format("The offer '{}' is skipped: {}.", id, reason));
  return std::nullopt;
}

/// The packed art of a single offer.
struct SingleOfferSO {
  const char* name;
  const char* offerLobbyBTNImage;
  const char* offerBannerImage;
  const char* offerBodyImage;
};

/// The packed art of a group offer, with a picture for each pack.
struct GroupOffersSO {
  const char* name;
  const char* offerLobbyBTNImage;
  const char* offerBannerImage;
  std::array<const char*, 3> packs;
  const char* eventToolImage;
};

/// An offer's event tools are the paw hunt's magnifiers.
constexpr const char* kEventTool = "lobby/event_magnifier";

// SelectOffer searches this table for names that hold "Single". FindArt compares the whole name,
// case included, so a name here must equal the settings' "assetBundle" exactly.
constexpr std::array kSingleArt = {
    SingleOfferSO{"SingleOffer_Chest", "items/chest", "items/chest", "items/chest_open"},
    SingleOfferSO{"SingleOffer_Gift", "items/gift_box", "items/gift_box", "items/gift_box_open"},
};

// The pack pictures go by position: the first belongs to the popup's first pack, and so on.
constexpr std::array kGroupArt = {
    GroupOffersSO{"GroupOffer_Garden",
                  "items/bundle_2",
                  "items/bundle_2",
                  {"items/flowers_2", "items/flowers_4", "items/flowers_6"},
                  kEventTool},
    GroupOffersSO{"GroupOffer_Harvest",
                  "items/bundle_3",
                  "items/bundle_3",
                  {"items/coins_2", "items/coins_4", "items/coins_6"},
                  kEventTool},
};

template <class Art, std::size_t N>
const Art* FindArt(const std::array<Art, N>& all, const std::string& name) {
  // The name is a std::string, so this compares the characters and not the pointers. The result
  // points into the constant table, and is null when no name matches.
  const auto found = std::ranges::find_if(all, [&](const Art& art) { return name == art.name; });
  return found == all.end() ? nullptr : &*found;
}

}  // namespace

void LobbyOfferButton::Awake() { btn = GetNode().GetAllInChildren<ui::Button>().at(0); }

void ParseValue(std::string_view text, DynamicOffers::RewardIcons& icons) {
  const std::vector<std::string_view> parts = engine::Split(text, ":");
  // A picture name that itself holds a colon would make three parts and be refused.
  if (parts.size() != 2) throw std::invalid_argument("a reward icon is a name and a picture: name:picture");
  icons.name = parts[0];
  ParseValue(parts[1], icons.icon);
}

engine::Picture DynamicOffers::RewardIcon(const std::string& key) const {
  for (const RewardIcons& entry : *rewardIcons) {
    // The key may stand anywhere in the entry's name, in any case, so "coin" finds "GoldCoins".
    // The first match wins, which makes the order of the setting matter.
    if (Lower(entry.name).find(Lower(key)) != std::string::npos) return entry.icon;
  }
  // An empty picture tells SetUpSingle to leave the row's image as it is.
  return {};
}

// Splits at the first underscore: "DoubleDaub_3" gives "DoubleDaub" and 3. An empty name, a
// missing or non-positive count, or anything after the digits gives nullopt, so "_3",
// "DoubleDaub_0" and "DoubleDaub_3x" all fail.
std::optional<std::pair<std::string, int>> DynamicOffers::SplitPowerupKey(const std::string& key) {
  const std::size_t underscore = key.find('_');
  if (underscore == 0 || underscore == std::string::npos) return std::nullopt;
  const char* end = key.data() + key.size();
  int count = 0;
  const auto [stop, error] = std::from_chars(key.data() + underscore + 1, end, count);
  if (error != std::errc() || stop != end || count <= 0) return std::nullopt;
  return std::pair(key.substr(0, underscore), count);
}

// Checks an entry completely before any of it reaches the screen, so a bad one is skipped as a
// whole. The set-up methods index packs without tests of their own and rely on the limits kept
// here.
std::optional<DynamicOffers::OfferEntry> DynamicOffers::ReadEntry(const NetworkData& entry,
                                                                  std::size_t packSlots) {
  OfferEntry offer{.id = entry.GetString("storeName").value_or(""),
                   .header = entry.GetString("header").value_or(""),
                   .assetBundle = entry.GetString("assetBundle").value_or("")};
  const std::optional<std::int64_t> remaining = entry.GetLong("remainingTime");
  if (!remaining) return Skip(offer.id, "it has no \"remainingTime\"");
  offer.remainingTime = *remaining;
  // The kind of offer comes from the art's name: "group" anywhere in it, in any case, makes it a
  // group.
  offer.group = Lower(offer.assetBundle).find("group") != std::string::npos;
  const std::vector<NetworkData> items = entry.Children("items");
  if (offer.group) {
    const std::optional<int> banner = entry.GetInt("bannerIndex");
    if (!banner) return Skip(offer.id, "it has no \"bannerIndex\"");
    if (items.size() > packSlots) return Skip(offer.id, "it has more packs than the popup holds");
    // This also refuses a group without packs, since no index is below 0 items. With three packs,
    // 0 to 2 pass.
    if (*banner < 0 || *banner >= std::ssize(items))
      return Skip(offer.id, "its \"bannerIndex\" names no pack");
    offer.bannerIndex = *banner;
  } else if (items.size() != 1) {
    // SetUpSingle takes the front pack, so there has to be one.
    return Skip(offer.id, "a single offer must hold exactly one item");
  }
  for (const NetworkData& item : items) {
    const NetworkData contents = item.Child("offerItems");
    const std::optional<int> coins = contents.GetInt("coins"), flowers = contents.GetInt("flowers");
    if (!coins || !flowers) return Skip(offer.id, "an item lacks \"coins\" or \"flowers\"");
    OfferPack pack{.id = item.GetString("offerID").value_or(""),
                   .coins = *coins,
                   .flowers = *flowers,
                   .percent = item.GetString("offerPercentageOff").value_or(""),
                   .title = item.GetString("offerName").value_or("")};
    if (offer.group) {
      // In a group, counts are written into texts. A missing or unreadable event item counts as 0
      // and does not reject the offer, unlike a bad power-up id.
      pack.eventItem = EventToolCount(contents.GetString("eventItem").value_or(""));
      for (const NetworkData& powerup : contents.Children("powerups")) {
        const auto split = SplitPowerupKey(powerup.GetString("ID").value_or(""));
        if (!split) return Skip(offer.id, "a power-up \"ID\" has no count after its underscore");
        // The kinds are added into one total for display: "DoubleDaub_3" and "CoinBonus_2" make 5.
        pack.powerups += split->second;
      }
    } else {
      // A single offer carries plain numbers instead. The event item has to be there, though it
      // may be 0.
      const std::optional<int> eventItem = contents.GetInt("eventItem");
      if (!eventItem) return Skip(offer.id, "its item has no \"eventItem\"");
      pack.eventItem = *eventItem;
      for (const NetworkData& powerup : contents.Children("powerups")) {
        const std::optional<int> amount = powerup.GetInt("Amount");
        if (!amount) return Skip(offer.id, "a power-up has no \"Amount\"");
        pack.powerups += *amount;
      }
    }
    offer.packs.push_back(std::move(pack));
  }
  return offer;
}

void DynamicOffers::Awake() {
  Instance = this;
  lobbyMenu->OnShow.Subscribe(this, &DynamicOffers::OnLobbyShow);
  IAPManager::Instance->OnInitialize.Subscribe(this, &DynamicOffers::OnIAPInitialized);
}

void DynamicOffers::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &DynamicOffers::OnPlayerLogin);
  LoadingOnlineManager& loading = *LoadingOnlineManager::Instance;
  // The names are copied when the loader asks and not now, because bundleNames is filled by the
  // login.
  loading.OnCollectOfferArt.Subscribe(this, [this](std::vector<std::string>& names) {
    std::ranges::copy(bundleNames, std::back_inserter(names));
  });
  loading.OnOfferArtReady.Subscribe(this, &DynamicOffers::SelectOffer);
  engine::Application::OnFocus.Subscribe(this, &DynamicOffers::OnFocus);
  // The banner and slots stay out of sight until an offer has been set up.
  bannerHolder->SetActive(false);
  for (const Ref<LobbyOfferButton>& slot : lobbyBtnHolder) slot->buttonHolder->HideImmediate();
}

void DynamicOffers::OnPlayerLogin(const Networking::IAccountDetailsData& /*response*/, bool explicitLinking) {
  if (explicitLinking || TutorialManager::Instance->isNewPlayer) return;
  const NetworkData settings = OnlineGameSettings::Document();
  if (!settings.ContainsKey("offersShop")) return;
  // Emptied once, so that the event tools of every offer of this login are kept.
  saveOfferEventTool.clear();
  for (const NetworkData& source : settings.Children("offersShop")) {
    // Packs are laid out by index into both lists, so the shorter one sets the limit.
    const std::optional<OfferEntry> entry = ReadEntry(source, std::min(ogRewards.size(), ogPackBTN.size()));
    if (!entry) continue;
    time_ = entry->remainingTime;
    if (entry->group) {
      SetUpGroup(*entry);
    } else {
      SetUpSingle(*entry);
    }
  }
  ShowTime();
  // If the store was ready before this login, its event found no offers to price, so the prices
  // are drawn here. Otherwise OnIAPInitialized does it.
  if (IAPManager::Instance->IsInitialized()) ShowPrices();
  // The lobby may already be on screen, in which case its OnShow came before any slot was taken.
  OnLobbyShow();
}

// Reserves the first free lobby button and makes it open the given popup. Returns null when all
// are taken; the offer is still set up then, so users of lobbyButton must test it.
engine::Ref<LobbyOfferButton> DynamicOffers::TakeSlot(ui::Popup& popup) {
  for (const Ref<LobbyOfferButton>& slot : lobbyBtnHolder) {
    if (slot->isSelected) continue;
    slot->isSelected = true;
    slot->btn->onClick.Unsubscribe(this);
    slot->btn->onClick.Subscribe(this, [this, shown = Ref<ui::Popup>(&popup)] { ShowOffer(*shown); });
    return slot;
  }
  Log::Info("No lobby slot is left for another offer.");
  return nullptr;
}

void DynamicOffers::SetBuyAction(ui::Button& button, const std::string& productId) {
  // The old handler goes first, because the banner's button is bound again for each offer and one
  // click must start one purchase.
  button.onClick.Unsubscribe(this);
  button.onClick.Subscribe(this, [this, productId] { BuyOfferInOffersGroup(productId); });
}

void DynamicOffers::SetUpSingle(const OfferEntry& entry) {
  if (entry.remainingTime <= 0) return;
  const OfferPack& pack = entry.packs.front();
  // A filled productID marks a single offer. SetUpGroup leaves it empty, and ShowPrices tells the
  // two apart by that.
  Offer offer{.id = entry.id,
              .header = entry.header,
              .productID = pack.id,
              .assetBundle = entry.assetBundle,
              .remainingTime = entry.remainingTime,
              .popup = singleOfferPUP.Get(),
              .bestValueOfOffer = pack};
  isActive = true;
  osHeaderTXT->SetLabel(entry.header);
  bundleNames.push_back(entry.assetBundle);
  offer.lobbyButton = TakeSlot(*singleOfferPUP);
  // Kept by product id, so that OfferBought can find the count when the purchase returns.
  if (pack.eventItem > 0) saveOfferEventTool[pack.id] = pack.eventItem;

  osPercentTXT->SetText(pack.percent);
  // This order is also the order of the rows on the card.
  const std::array<std::pair<const char*, int>, 4> all = {{{"coin", pack.coins},
                                                           {"flower", pack.flowers},
                                                           {"powerup", pack.powerups},
                                                           {"eventTool", pack.eventItem}}};
  std::vector<std::pair<const char*, int>> shown;
  std::ranges::copy_if(all, std::back_inserter(shown), [](const auto& reward) { return reward.second > 0; });
  for (std::size_t layout = 0; layout < osRewardList.size(); ++layout) {
    // Layout n holds n + 1 rewards. With 500 coins, no flowers, 3 power-ups and no event tools,
    // two rewards are shown, so layout 1 is switched on and the others off.
    osRewardList[layout]->GetNode().SetActive(layout + 1 == shown.size());
  }
  // With nothing to show, shown.size() - 1 would wrap round to a huge index.
  if (!shown.empty() && shown.size() <= osRewardList.size()) {
    const SingleOfferRewards& rows = *osRewardList[shown.size() - 1];
    for (std::size_t row = 0; row < shown.size() && row < rows.pack.size(); ++row) {
      const auto& [key, amount] = shown[row];
      rows.pack[row]->amountNameTXT->SetLabel(Upper(key));
      rows.pack[row]->amountTXT->SetNumber(amount);
      if (const engine::Picture icon = RewardIcon(key)) rows.pack[row]->image->SetPicture(icon);
    }
  }
  ShowBanner(pack);
  IAPManager::Instance->ShowPrice(*osPriceTXT, pack.id);
  SetBuyAction(*osBTN, pack.id);
  // The move comes last, as it empties the local offer.
  offerList.push_back(std::move(offer));
}

void DynamicOffers::SetUpGroup(const OfferEntry& entry) {
  if (entry.remainingTime <= 0) {
    bannerHolder->SetActive(false);
    return;
  }
  isActive = true;
  Offer offer{.id = entry.id,
              .header = entry.header,
              .assetBundle = entry.assetBundle,
              .bannerIndex = entry.bannerIndex,
              .remainingTime = entry.remainingTime,
              .popup = groupOfferPUP.Get()};
  bundleNames.push_back(entry.assetBundle);
  offer.lobbyButton = TakeSlot(*groupOfferPUP);
  for (std::size_t i = 0; i < entry.packs.size(); ++i) {
    const OfferPack& pack = entry.packs[i];
    // These copies outlive the entry; ShowPrices reads the product ids from them.
    offer.packReward.push_back(pack);
    SetBuyAction(*ogPackBTN[i], pack.id);
    ogPackPercentTXT[i]->SetText(pack.percent);
    ogPackTitleTXT[i]->SetLabel(pack.title);
    GroupOfferRewards& rewards = *ogRewards[i];
    rewards.eventToolPart->SetActive(pack.eventItem > 0);
    rewards.coinTXT->SetNumber(pack.coins);
    rewards.flowerTXT->SetNumber(pack.flowers);
    rewards.powerupsTXT->SetNumber(pack.powerups);
    rewards.eventToolTXT->SetNumber(pack.eventItem);
    if (*eventToolSprite) rewards.eventToolIcon->SetPicture(*eventToolSprite);
    if (pack.eventItem > 0) saveOfferEventTool[pack.id] = pack.eventItem;
  }
  // Hides the cards left over: with two packs and three cards, the third goes.
  for (std::size_t i = 0; i < ogPack.size(); ++i) ogPack[i]->SetActive(i < entry.packs.size());
  ogHeaderTXT->SetLabel(entry.header);
  // ReadEntry has made sure that the index names one of these packs.
  offer.bestValueOfOffer = offer.packReward[entry.bannerIndex];
  ShowBanner(offer.bestValueOfOffer);
  // The icon is known here if SelectOffer has already run; if not, SelectOffer sets it on the
  // banner itself.
  if (offerAssets.eventItemIcon) {
    for (const Ref<ui::Image>& icon : bannerEventToolIcons) icon->SetPicture(offerAssets.eventItemIcon);
  }
  offerList.push_back(std::move(offer));
}

// Fills the one banner that all offers share, so the offer set up last is the one it shows and
// sells. Parts with an amount of 0 are hidden.
void DynamicOffers::ShowBanner(const OfferPack& pack) {
  const auto part = [](Node& holder, ui::Text& amount, int value) {
    holder.SetActive(value > 0);
    amount.SetNumber(value);
  };
  part(*bannerCoinsHolder, *bannerCoinsAmountTXT, pack.coins);
  part(*bannerFlowersHolder, *bannerFlowersAmountTXT, pack.flowers);
  part(*bannerPowerupsHolder, *bannerPowerupsAmountTXT, pack.powerups);
  part(*bannerEventToolHolder, *bannerEventToolAmountTXT, pack.eventItem);
  bannerOffPercentageTXT->SetText(pack.percent);
  IAPManager::Instance->ShowPrice(*bannerPriceTXT, pack.id);
  SetBuyAction(*bannerOfferBuyBTN, pack.id);
  bannerHolder->SetActive(true);
}

void DynamicOffers::SelectOffer(const std::string& bundle) {
  const auto showLobbyButton = [&](const char* picture) {
    for (const Offer& offer : offerList) {
      // An offer that found no free slot has no button to decorate.
      if (offer.assetBundle == bundle && offer.lobbyButton)
        offer.lobbyButton->iconIMG->SetPicture(engine::Picture::Named(picture));
    }
  };
  // The test minds the case, and a name without "Single" is looked up among the groups.
  if (bundle.find("Single") != std::string::npos) {
    const SingleOfferSO* art = FindArt(kSingleArt, bundle);
    if (!art) return Log::Info(fmt::format("No packed art is named '{}'.", bundle));
    showLobbyButton(art->offerLobbyBTNImage);
    bannerIMG->SetPicture(engine::Picture::Named(art->offerBannerImage));
    osBodyIMG->SetPicture(engine::Picture::Named(art->offerBodyImage));
    StackablePopupsManager::Instance->AddPopup(singleOfferPUP);
    return;
  }
  const GroupOffersSO* art = FindArt(kGroupArt, bundle);
  if (!art) return Log::Info(fmt::format("No packed art is named '{}'.", bundle));
  showLobbyButton(art->offerLobbyBTNImage);
  bannerIMG->SetPicture(engine::Picture::Named(art->offerBannerImage));
  offerAssets.eventItemIcon = engine::Picture::Named(art->eventToolImage);
  for (const Ref<ui::Image>& icon : bannerEventToolIcons) icon->SetPicture(offerAssets.eventItemIcon);
  for (std::size_t i = 0; i < art->packs.size() && i < ogRewards.size(); ++i)
    ogRewards[i]->packIMG->SetPicture(engine::Picture::Named(art->packs[i]));
  // The group popup is not queued here, unlike the single one. OnLobbyShow reads this flag and
  // decides whether to show it.
  groupPopupWanted = true;
}

// Runs on each show of the lobby and once more from the login. The slots are brought up to date on
// every call; the popup part below runs once, for the first call that finds the lobby visible.
void DynamicOffers::OnLobbyShow() {
  for (const Ref<LobbyOfferButton>& slot : lobbyBtnHolder) {
    const bool shown = slot->isSelected && isActive;
    if (shown) {
      slot->buttonHolder->Show();
    } else {
      slot->buttonHolder->Hide();
    }
  }
  if (lobbyShown || !lobbyMenu->Visible()) return;
  lobbyShown = true;
  // The day's first lobby lets the popup show again, so the test waits for it.
  Invoke(0, [this] {
    if (!groupPopupWanted || !isActive) return;
    // A popup that was already shown comes back only when popupReady is set. With a stored 0 it
    // shows in either case.
    if (!CalculateDayLoginCount::popupReady && engine::Prefs::GetInt(PlayerPrefsKeys::offerPopupShown) != 0)
      return;
    engine::Prefs::SetInt(PlayerPrefsKeys::offerPopupShown, 1);
    Invoke(kGroupPopupDelay, [this] { StackablePopupsManager::Instance->AddPopup(groupOfferPUP); });
  });
}

void DynamicOffers::OnIAPInitialized() { ShowPrices(); }

void DynamicOffers::ShowPrices() {
  const IAPManager& store = *IAPManager::Instance;
  // The count runs on across offers instead of restarting, so the price labels are used up in the
  // order of offerList.
  std::size_t packs = 0;
  for (const Offer& offer : offerList) {
    for (const OfferPack& pack : offer.packReward) {
      if (packs < ogPackPriceTXT.size()) store.ShowPrice(*ogPackPriceTXT[packs++], pack.id);
    }
    const bool group = offer.productID.empty();
    // The last offer in the list writes this label last. It was also the last to fill the banner,
    // so price and contents belong together.
    store.ShowPrice(*bannerPriceTXT, group ? offer.bestValueOfOffer.id : offer.productID);
    if (!group) store.ShowPrice(*osPriceTXT, offer.productID);
  }
}

void DynamicOffers::Update() {
  // The ticker is asked first, so it advances on every frame even while no offer is active.
  if (!ticker.Advance() || !isActive) return;
  DecreaseTime();
  ShowTime();
  CheckEnd();
}

void DynamicOffers::OnFocus(bool focused) {
  const int away = ticker.SecondsAway(focused);
  if (away <= 0 || !isActive) return;
  // Takes off the time spent in the background, but not below 0: with 30 seconds left and 45 away,
  // time_ becomes 0 and CheckEnd closes the offers at once.
  time_ = std::max<std::int64_t>(time_ - away, 0);
  ShowTime();
  CheckEnd();
}

void DynamicOffers::ShowTime() {
  const std::string text = Conf::GetTime(std::max<std::int64_t>(time_, 0));
  for (const Offer& offer : offerList) {
    if (offer.lobbyButton) offer.lobbyButton->timerTXT->SetText(text);
  }
  osEndsInTXT->SetText(text);
  ogEndsInTXT->SetText(text);
}

// Ends all offers together. offerList and saveOfferEventTool are kept, because a purchase that is
// still under way needs them in OfferBought and FinishGrant.
void DynamicOffers::CheckEnd() {
  if (time_ > 0) return;
  for (const Ref<LobbyOfferButton>& slot : lobbyBtnHolder) slot->buttonHolder->Hide();
  isActive = false;
  bannerHolder->SetActive(false);
}

void DynamicOffers::ShowOffer(ui::Popup& popup) {
  if (!isActive) return Log::Info("The offers have ended.");
  ui::MenuManager::Instance->OpenPopup(popup);
}

void DynamicOffers::BuyOfferInOffersGroup(const std::string& offerProductID) {
  // CheckEnd does not close an open popup, so its buy buttons can still be pressed after the time
  // is up.
  if (!isActive) return Log::Info(fmt::format("The offer '{}' has ended and is not sold.", offerProductID));
  Log::Info("buy offer id : " + offerProductID);
  // The product is noted before the store is called, so that the note exists when the answer
  // comes.
  IAPManager::Instance->SaveOpenedOfferID(offerProductID, ToString(GA_CartType::offerPopup));
  IAPManager::Instance->BuyProductID(offerProductID);
}

void DynamicOffers::OfferBought(const Networking::IPurchasedResponse& response) {
  PowerupCounts grant;
  for (const auto& [key, value] : response.Items) {
    if (key.find("event") != std::string::npos) break;
    const auto split = SplitPowerupKey(key);
    if (!split) {
      Log::Warning(fmt::format("The offer's item '{}' is no power-up and count, and is skipped.", key));
      continue;
    }
    Log::Info(fmt::format("_powerup : {} value : {}", key, value));
    // The count is the one in the key; the value is only logged.
    grant.emplace_back(split->first, split->second);
  }
  // Everything is credited now, while the saves carry the order's mark.
  auto saved = std::make_shared<bool>(false);
  PowerupStorage::Instance->AddToBackendCollection(grant, {this, [saved] { *saved = true; }});
  constexpr Reason kReason = Reason::BuyingOffer;
  GrantBought({.coins = response.Coins, .reason = kReason, .itemId = response.ID}, response);
  // Flowers take a call of their own because their item id is left empty when the answer lists no
  // items.
  GrantBought(
      {.flowers = response.Flowers, .reason = kReason, .itemId = response.Items.empty() ? "" : response.ID},
      response);
  if (PowerupStorage::GetPowerupsCount(grant) > 0) {
    std::vector<Reward> powerups;
    for (const auto& [id, amount] : grant) powerups.push_back({id, amount});
    // AddToBackendCollection above has already been given these power-ups, hence Backing::Granted
    // here.
    PayRewards(powerups, {.source = {.reason = kReason, .place = Place::purchase, .itemId = response.ID},
                          .flight = Flight{nullptr, kPurchaseFlightDelay},
                          .backing = Backing::Granted});
  }
  const auto tools = saveOfferEventTool.find(response.ID);
  // A product without event tools has no entry in the map, and 0 is passed for it.
  Run(FinishGrant(response.ID, tools == saveOfferEventTool.end() ? 0 : tools->second, saved));
}

// Waits, frame by frame, until the save's callback has set the flag. The parameters are taken by
// value because the coroutine can outlive the caller's variables, and references would then
// dangle.
engine::Sequence DynamicOffers::FinishGrant(std::string productId, int eventTools,
                                            std::shared_ptr<bool> saved) {
  while (!*saved) co_await engine::NextFrame();
  // The server added them to the paw hunt's progress in the purchase's own call, so that they are paid once
  // whatever becomes of this run; the paw hunt's scene reads them when it opens.
  if (eventTools > 0) Log::Info(fmt::format("EventTool2 : {} for '{}'", eventTools, productId));
  // The loading screen stays up until the power-ups are saved.
  GlobalPopup::Instance->LoadingHide();
  // Closes the popup of each listed offer, whichever was bought; both set-up methods fill in the
  // pointer.
  for (const Offer& offer : offerList) ui::MenuManager::Instance->ClosePopup(*offer.popup);
}
