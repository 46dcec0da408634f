/*
 * Holds the player's album, pack counts and duplicate points, and carries out purchases, card
 * draws, rewards and saving. The album is read once on waking; a login then lays the saved
 * progress and the online settings over it. A bought pack is answered by the backend with card
 * ids, which are matched to cards, collected, saved and passed to the opening screen, while other
 * packs are drawn here from pools by rarity. Those pools point into the latest unlocked theme, so
 * they must be rebuilt whenever a claim or a login changes which theme that is.
 */
#include "meta/collectibles/collectibles_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/files.h"
#include "engine/system/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collectibles/card_visual.h"
#include "meta/collectibles/collectibles_menu.h"
#include "meta/collectibles/opening_packs_menu.h"
#include "meta/collectibles/pack_ui.h"
#include "meta/rewards/reward_grants.h"
#include "meta/rewards/rewards_info.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/dialogs/global_popup.h"
#include "shell/foundations/debugger.h"
#include "shell/foundations/z_helper.h"
#include "shell/localization/localization_manager.h"
#include "store/shop/shop.h"

using Networking::NetworkData;
using Networking::NetworkManager;
using Networking::NetworkRequestData;

namespace {

const engine::Registration<CollectiblesManager> kRegistration(
    "CollectiblesManager", {{"RequestToBuyCardPack", &CollectiblesManager::RequestToBuyCardPack},
                            {"BuyCardPack", &CollectiblesManager::BuyCardPack},
                            {"ClaimDuplicateReward", &CollectiblesManager::ClaimDuplicateReward}});

constexpr int kPackKinds = 3;
// Both the number of slots in a drawn pack and the exact number of cards that a reply must yield
// for the opening screen to appear.
constexpr int kCardsInPack = 5;
constexpr int kPercent = 100;
// Two numberings are in use. A pack index runs from 0 to 2 for common, rare and epic; a pack type
// is 0 for the free pack and otherwise the index plus 1, so a rare pack has index 1 and type 2.
constexpr int kFreePackType = 0;
constexpr const char* kCatalog = "Cards";

/// What tells the three kinds of pack apart, by pack index.
struct PackKind {
  // Also the start of a settings key: "rare" leads to "rarePackPrice", so a changed name would no
  // longer find its price.
  const char* name;
  // Passed to `Translate` before it is shown, so the wording serves as the translation key. It
  // should agree with `slots`, which decide what a pack drawn on the device holds.
  const char* contents;
  Reason reason;
  Item item;
  /// The rarity weights {common, rare, epic} of each of the five slots of a pack drawn on the device.
  std::array<std::vector<int>, kCardsInPack> slots;
};

// Rows stand in pack index order. Within a slot the weights are relative: {0, 80, 20} never gives
// a common card and gives a rare one 80 times in 100, while {1, 0, 0} always gives a common one.
const std::array<PackKind, kPackKinds> kPackKindsTable = {{
    {"common",
     "4 Common\n1 Rare or Epic",
     Reason::BuyCommonCardPack,
     Item::BuyCommonCardPack,
     {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 80, 20}}}},
    {"rare",
     "3 Common\n2 Rare or Epic",
     Reason::BuyRareCardPack,
     Item::BuyRareCardPack,
     {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 80, 20}, {0, 80, 20}}}},
    {"epic",
     "3 Common\n1 Rare\n1 Epic",
     Reason::BuyEpicCardPack,
     Item::BuyEpicCardPack,
     {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
}};

// Without its table the album can't exist, so a failed read throws instead of leaving an empty
// album.
NetworkData ReadTable() {
  const auto text = engine::Files::Read(engine::Files::Asset("data/album.json"));
  if (!text) throw std::runtime_error("Cannot read data/album.json");
  return NetworkRequestData(*text);
}

// Type and amount are replaced independently. An entry that holds just "rewardAmount" changes the
// amount and keeps the type from `before`.
CurrencyReward ReadReward(const NetworkData& entry, const CurrencyReward& before) {
  CurrencyReward reward = before;
  if (const auto type = entry.GetString("rewardType")) reward.Type = RewardsInfo::GetRewardType(*type);
  if (const auto amount = entry.GetInt("rewardAmount")) reward.Amount = *amount;
  return reward;
}

}  // namespace

void CollectiblesManager::Awake() {
  Instance = this;
  // The pools and the lists of new cards point into this tree, so its vectors must not grow or be
  // replaced while those pointers are in use.
  Themes = ReadAlbum(ReadTable());
}

void CollectiblesManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &CollectiblesManager::OnPlayerLogin);
  albumMenu->OnShow.Subscribe(this, &CollectiblesManager::OnCollectiblesMenuShow);
  lobbyMenu->OnShow.Subscribe(this, &CollectiblesManager::OnLobbyMenuShow);
  // Fills the pools from the bare album, so they are usable before a login brings the saved
  // progress.
  InitializeCardLists();
}

// Runs at login and again when an account is linked. The order matters: progress comes first, then
// the pools that depend on the claims, then the settings, and last the duplicate bar, which needs
// the maximum from the settings.
void CollectiblesManager::OnPlayerLogin(const Networking::IAccountDetailsData& details,
                                        bool explicitLinking) {
  const NetworkData data = details.ScriptData ? *details.ScriptData : NetworkData();
  // A link can switch to another account, whose album must not inherit this one's packs and claims.
  const std::string owner = data.GetString("userId").value_or(PlayerManager::Instance->UserID());
  // The claims have to be cleared here because `ApplyProgress` keeps the claim of a theme that the
  // save doesn't mention. For the same owner, counts and theme claims stay when the data brings no
  // "cardsData".
  if (owner != albumOwner) {
    albumOwner = owner;
    commonPacks = rarePacks = epicPacks = currentDuplicatePoints = 0;
    for (Theme& theme : Themes) theme.rewardClaimed = false;
  }
  if (const auto cardsData = data.GetData("cardsData")) {
    ReadProgress(*cardsData);
  } else {
    for (Theme& theme : Themes) {
      for (CardSet& set : theme.Sets) set.Initialize(&theme, nullptr, false);
    }
  }
  // The claims just read decide which themes are locked, and so which cards can be drawn.
  InitializeCardLists();
  for (int index = 0; index < kPackKinds; ++index) GetPackSettings(index)->UpdatePackUI(index);
  UpdateTotalCollectedItems();
  if (!explicitLinking) ReadSettings();
  RedrawDuplicateBar();
}

void CollectiblesManager::ReadProgress(const NetworkData& cardsData) {
  const AlbumCounts counts = ApplyProgress(cardsData, Themes);
  currentDuplicatePoints = counts.duplicatePoints;
  commonPacks = counts.commonPacks;
  rarePacks = counts.rarePacks;
  epicPacks = counts.epicPacks;
}

// Each missing key leaves the present value standing, so a partial settings document changes just
// what it names. The pictures and pack tiles are redrawn afterwards because they show these
// values.
void CollectiblesManager::ReadSettings() {
  const NetworkData settings = OnlineGameSettings::Document().Child("collectiblesSettings");
  commonDuplicatePoints = settings.GetInt("commonDuplicatePoints").value_or(commonDuplicatePoints);
  rareDuplicatePoints = settings.GetInt("rareDuplicatePoints").value_or(rareDuplicatePoints);
  epicDuplicatePoints = settings.GetInt("epicDuplicatePoints").value_or(epicDuplicatePoints);
  maxDuplicatePoints = settings.GetInt("maxDuplicatePoints").value_or(maxDuplicatePoints);
  newPercentage = settings.GetInt("newPercentage").value_or(newPercentage);
  duplicateReward = ReadReward(settings.Child("duplicateReward"), duplicateReward);
  themeReward = ReadReward(settings.Child("themeReward"), themeReward);
  setReward = ReadReward(settings.Child("setReward"), setReward);
  CollectiblesDuplicateBarRewardIMG->SetPicture(GetRewardSprite(duplicateReward.Type, false));
  CardsMenuRewardIMG->SetPicture(GetRewardSprite(setReward.Type, false));
  DuplicateBarCompletedRewardIMG->SetPicture(GetRewardSprite(duplicateReward.Type, true));
  for (int index = 0; index < kPackKinds; ++index) {
    PackUI& tile = *GetPackSettings(index);
    const NetworkData price = settings.Child(fmt::format("{}PackPrice", kPackKindsTable.at(index).name));
    if (const auto currency = price.GetString("currencyType")) {
      tile.PackPricing.CurrencyType = RewardsInfo::GetCurrencyType(*currency);
    }
    tile.PackPricing.Price = price.GetInt("price").value_or(tile.PackPricing.Price);
    tile.PackPricing.Store = price.GetString("store").value_or(tile.PackPricing.Store);
    tile.InitializePackVisuals();
  }
}

void CollectiblesManager::RedrawDuplicateBar() const {
  collectiblesMenu->UpdateDuplicateData(DuplicateFill(currentDuplicatePoints, maxDuplicatePoints),
                                        fmt::format("{}/{}", currentDuplicatePoints, maxDuplicatePoints));
}

// Locks are updated first, since the latest unlocked theme is found by stopping at the first
// locked one. With no unlocked theme the pools stay empty, and a draw from them gives no card.
void CollectiblesManager::InitializeCardLists() {
  UpdateThemesLockedState();
  commonCards.clear();
  rareCards.clear();
  epicCards.clear();
  Theme* theme = GetLatestUnlockedTheme();
  if (!theme) return;
  for (CardSet& set : theme->Sets) {
    commonCards.insert(commonCards.end(), set.CommonCards.begin(), set.CommonCards.end());
    rareCards.insert(rareCards.end(), set.RareCards.begin(), set.RareCards.end());
    epicCards.insert(epicCards.end(), set.EpicCards.begin(), set.EpicCards.end());
  }
}

void CollectiblesManager::UpdateTotalCollectedItems() {
  const AlbumTotals totals = CountAlbum(Themes);
  collectiblesMenu->UpdateCollectedData(totals.cards, totals.sets, totals.themes);
}

void CollectiblesManager::UpdateUnOpenedPacks() {
  const bool owned = commonPacks + rarePacks + epicPacks > 0;
  UnopenedPacksGO->SetActive(owned);
  UnopenedPacksLobbyNotif->SetActive(owned);
}

void CollectiblesManager::OnCollectiblesMenuShow() {
  UpdateUnOpenedPacks();
  // The language may have changed since the tiles were drawn.
  for (int index = 0; index < kPackKinds; ++index) GetPackSettings(index)->UpdatePackUI(index);
}

void CollectiblesManager::OnLobbyMenuShow() { UpdateUnOpenedPacks(); }

// Reward types without a picture of their own here give an empty picture.
engine::Picture CollectiblesManager::GetRewardSprite(RewardType type, bool completed) const {
  switch (type) {
    case RewardType::Coins:
      return completed ? *completedCoinsSprite : *coinsSprite;
    case RewardType::Flowers:
      return completed ? *completedFlowersSprite : *flowersSprite;
    case RewardType::Powerups:
      return completed ? *completedPowerupsSprite : *powerupsSprite;
    default:
      return {};
  }
}

// Returns a pointer so that callers can change the count, and null for an index outside 0 to 2.
// Callers use that null as their check of the index.
int* CollectiblesManager::PackCount(int packIndex) {
  switch (packIndex) {
    case 0:
      return &commonPacks;
    case 1:
      return &rarePacks;
    case 2:
      return &epicPacks;
    default:
      return nullptr;
  }
}

// Gives null for an index outside 0 to 2, so the index has to be checked before the result is
// dereferenced.
PackUI* CollectiblesManager::GetPackSettings(int packIndex) const {
  switch (packIndex) {
    case 0:
      return &*commonPackSettings;
    case 1:
      return &*rarePackSettings;
    case 2:
      return &*epicPackSettings;
    default:
      return nullptr;
  }
}

int CollectiblesManager::GetPackCount(int packIndex) const {
  switch (packIndex) {
    case 0:
      return commonPacks;
    case 1:
      return rarePacks;
    case 2:
      return epicPacks;
    default:
      return 0;
  }
}

// For packs given to the player rather than opened: the count, the tile and the markers change
// together, and the save follows so that it includes the new pack.
void CollectiblesManager::AddCardPack(int index) {
  if (int* count = PackCount(index)) {
    ++*count;
    GetPackSettings(index)->UpdatePackUI(index);
    UpdateUnOpenedPacks();
  }
  SaveProgress();
}

void CollectiblesManager::RequestToBuyCardPack(int index) {
  // The index is checked here because the tile is dereferenced on the next line.
  if (isBtnBusy || !PackCount(index)) return;
  const PackUI& tile = *GetPackSettings(index);
  const InGamePrice& price = tile.PackPricing;
  // A player who can't afford the pack is sent to the shop page of the currency that is short, and
  // no confirmation opens.
  if (CurrencyManager::Instance->Balance(price.CurrencyType) < price.Price) {
    Shop::Instance->Open(price.CurrencyType == CurrencyType::Coins ? Shop::kCoins : Shop::kFlowers);
    return;
  }
  DialoguePopups::Instance->OpenPackConfirmationPopup(
      *tile.packSprite, Translate(kPackKindsTable.at(index).contents), std::to_string(price.Price),
      price.CurrencyType, {this, [this, index] { BuyCardPack(index); }});
}

// Opens a pack the player owns if there is one, and otherwise buys one. From here until the
// opening screen is done or the reply falls short, `isBtnBusy` turns away further requests.
void CollectiblesManager::BuyCardPack(int packIndex) {
  if (isBtnBusy) return;
  int* owned = PackCount(packIndex);
  Theme* theme = GetLatestUnlockedTheme();
  if (!owned || !theme) return;
  isBtnBusy = true;
  const PackUI& tile = *GetPackSettings(packIndex);
  const bool ownedPack = *owned > 0;
  const int price = ownedPack ? 0 : tile.PackPricing.Price;
  const CurrencyType currency = tile.PackPricing.CurrencyType;
  // The wallet would refuse in silence, and no answer would come to free the buttons.
  if (!ownedPack && !CurrencyManager::Instance->CanPay(currency, price, /*showWarningPopup=*/false)) {
    isBtnBusy = false;
    return;
  }
  // The pack is taken before the request goes out; `BuyCardResult` gives it back if the reply
  // fails or yields no cards.
  if (ownedPack) --*owned;
  // The id decides what the backend hands out. A theme id "a" and a store "b" give "a_b_bundle"
  // for a paid pack and "a_b_bundle_free" for an owned one.
  const std::string itemId =
      fmt::format("{}_{}_bundle{}", theme->ItemID, tile.PackPricing.Store, ownedPack ? "_free" : "");
  const PackKind& kind = kPackKindsTable.at(packIndex);
  const Source source{.reason = kind.reason, .place = Place::collectibles, .item = kind.item};
  const Debit debit{.amount = price, .currency = currency, .source = source, .reason = "buying_card_pack"};
  const auto onReply = [this, packIndex, ownedPack](const Networking::IPurchasedResponse& response) {
    // Turns the pack index into a pack type, since type 0 stands for the free pack.
    BuyCardResult(packIndex + 1, response, ownedPack);
  };
  CurrencyManager::Instance->VirtualPurchase(debit, {.id = itemId, .catalog = kCatalog}, {this, onReply});
}

// Asks for the free bundle of the common pack at a price of 0. No pack count is touched, so a
// failed reply has nothing to give back and ends once the overlay is hidden.
void CollectiblesManager::FreePackVideoRewarded() {
  Theme* theme = GetLatestUnlockedTheme();
  if (!theme) return;
  GlobalPopup::Instance->LoadingShow();
  const std::string itemId =
      fmt::format("{}_{}_bundle_free", theme->ItemID, commonPackSettings->PackPricing.Store);
  NetworkManager::Instance->VirtualPurchase(itemId, kCatalog, 0, "COINS",
                                            {this, [this](const Networking::IPurchasedResponse& response) {
                                               // Hidden first: the overlay would lie over the opening screen.
                                               GlobalPopup::Instance->LoadingHide();
                                               if (!response.HasErrors)
                                                 BuyCardResult(kFreePackType, response, /*ownedPack=*/false);
                                             }});
}

void CollectiblesManager::BuyCardResult(int index, const Networking::IPurchasedResponse& response,
                                        bool ownedPack) {
  // Has to come first: the check below looks at the earned cards, and the save must hold both them
  // and the corrected pack count.
  CollectReplyCards(response);
  // An owned pack that gave nothing is still the player's.
  if (ownedPack && (response.HasErrors || EarnedCardsList.empty())) {
    if (int* owned = PackCount(index - 1)) ++*owned;
  }
  SaveProgress();
  UpdatePackUI(index);
}

// Fills two lists that run in parallel, entry k of the second telling whether card k was new.
void CollectiblesManager::CollectReplyCards(const Networking::IPurchasedResponse& response) {
  EarnedCardsList.clear();
  IsEarnedCardNewList.clear();
  for (const auto& [id, count] : response.Items) {
    for (int copy = 0; copy < count; ++copy) {
      Card* card = FindCard(id);
      // An unknown id drops all its copies, and the loop goes on with the next id. The pack then
      // comes out short, which `UpdatePackUI` handles.
      if (!card) break;
      EarnedCardsList.push_back(card);
      // Read before `CollectCard`, which changes the state. If an uncollected card comes twice in
      // one reply, the first copy is listed as new and the second as a duplicate.
      IsEarnedCardNewList.push_back(!card->IsCollected());
      card->CollectCard();
    }
  }
}

// Looks just in the latest unlocked theme, the one whose packs are on sale. Blanks around the
// album's id are ignored, but the id passed in is compared as it stands.
Card* CollectiblesManager::FindCard(const std::string& id) {
  Theme* theme = GetLatestUnlockedTheme();
  if (!theme) return nullptr;
  const auto trimmed = [](std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    // For " c7 " the first kept character is at 1 and the last at 2, so 2 - 1 + 1 = 2 characters
    // remain. A text of nothing but blanks has no first character and becomes empty.
    const auto first = text.find_first_not_of(kSpace);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  };
  for (CardSet& set : theme->Sets) {
    for (Card& card : set.CardsInSet) {
      if (trimmed(card.ItemID) == id) return &card;
    }
  }
  return nullptr;
}

// Takes a pack type, not an index. The free pack, type 0, has no tile of its own to refresh.
void CollectiblesManager::UpdatePackUI(int packType) {
  if (packType >= 1 && packType <= kPackKinds) {
    PackUI& tile = *GetPackSettings(packType - 1);
    tile.ButtonInteractable();
    tile.UpdatePackUI(packType - 1);
  }
  UpdateUnOpenedPacks();
  // The opening screen is given exactly five cards. Any other number skips it and sends the ids
  // that were found to the server; the cards themselves are already collected and saved.
  if (EarnedCardsList.size() == kCardsInPack) {
    OpeningPacksMenu::Instance->InitializeCards(EarnedCardsList, IsEarnedCardNewList);
    OpeningPacksMenu::Instance->OpenMenu(packType);
  } else {
    // No opening screen comes to free the buttons.
    isBtnBusy = false;
    std::vector<std::string> ids;
    for (const Card* card : EarnedCardsList) ids.push_back(card->ItemID);
    NetworkManager::Instance->WriteServerData("card_exceptions",
                                              NetworkRequestData().AddStringList("ids", ids),
                                              {this, [](const Networking::INetworkResponse&) {}});
  }
  UpdateTotalCollectedItems();
}

// Draws a pack on the device, without a purchase and without lowering a pack count.
void CollectiblesManager::OpenCardPack(int packType) {
  if (packType < 0 || packType > kPackKinds) return;
  EarnedCardsList.clear();
  IsEarnedCardNewList.clear();
  // The free pack is drawn like a common one: type 0 becomes kind 1, which is index 0. The opening
  // screen still receives the original type.
  const int kind = std::max(packType, 1);
  OpenPackBySlots(kind - 1);
  PackUI& tile = *GetPackSettings(kind - 1);
  tile.ButtonInteractable();
  tile.UpdatePackUI(kind - 1);
  OpeningPacksMenu::Instance->InitializeCards(EarnedCardsList, IsEarnedCardNewList);
  OpeningPacksMenu::Instance->OpenMenu(packType);
  UpdateTotalCollectedItems();
}

// Draws without showing the opening screen. An owned pack is used up if there is one, but the draw
// goes ahead with a count of 0 as well, and the count never falls below 0.
void CollectiblesManager::TestOpenCardPack(int packType) {
  EarnedCardsList.clear();
  IsEarnedCardNewList.clear();
  if (packType == kFreePackType) {
    OpenCommonPack();
  } else if (int* owned = PackCount(packType - 1)) {
    if (*owned > 0) --*owned;
    OpenPackBySlots(packType - 1);
    GetPackSettings(packType - 1)->UpdatePackUI(packType - 1);
  }
  UpdateTotalCollectedItems();
}

// Adds one card per slot to the earned lists, which the caller must have cleared. The save comes
// after the last slot, so a pack is saved in one go.
void CollectiblesManager::OpenPackBySlots(int packIndex) {
  for (const std::vector<int>& weights : kPackKindsTable.at(packIndex).slots) {
    const bool isNew = engine::Random::Game().Range(0, kPercent) <= newPercentage;
    std::vector<float> asFloats(weights.begin(), weights.end());
    GetRandomWeightedCard(isNew, asFloats);
  }
  SaveProgress();
}

// Picks a rarity by weight, then a card of that rarity. Fractions of the weights are cut off, so a
// weight of 0.5 counts as 0.
void CollectiblesManager::GetRandomWeightedCard(bool isNew, const std::vector<float>& weights) {
  const std::vector<int> whole(weights.begin(), weights.end());
  const int index = ZHelper::GetRandomWeightedIndex(whole);
  const Card::RarirtyTypes rarity = index == 0   ? Card::RarirtyTypes::Common
                                    : index == 1 ? Card::RarirtyTypes::Rare
                                                 : Card::RarirtyTypes::Epic;
  Card* card = GetSpecificCardType(rarity, isNew);
  // With no cards of the chosen rarity the slot is skipped, and the pack holds one card fewer.
  if (!card) return;
  EarnedCardsList.push_back(card);
  IsEarnedCardNewList.push_back(!card->IsCollected());
  card->CollectCard();
}

// `isNew` is a wish rather than a promise: it asks for an uncollected card, and false asks for a
// collected one. When no card fits, the whole pool is used, so a full collection still yields a
// card.
Card* CollectiblesManager::GetSpecificCardType(Card::RarirtyTypes type, bool isNew) {
  const std::vector<Card*>& pool = type == Card::RarirtyTypes::Epic   ? epicCards
                                   : type == Card::RarirtyTypes::Rare ? rareCards
                                                                      : commonCards;
  if (pool.empty()) return nullptr;
  std::vector<Card*> candidates;
  std::ranges::copy_if(pool, std::back_inserter(candidates),
                       [isNew](const Card* card) { return card->IsCollected() != isNew; });
  const std::vector<Card*>& from = candidates.empty() ? pool : candidates;
  return from[engine::Random::Game().Range(0, static_cast<int>(from.size()))];
}

// Doesn't save by itself; the new points reach the backend with the next `SaveProgress`. With a
// bar of 100, 95 points and a card worth 10 make 105, which empties the bar and marks the reward
// as available.
void CollectiblesManager::AddDuplicatePoints(Card::RarirtyTypes cardRarirty) {
  currentDuplicatePoints += cardRarirty == Card::RarirtyTypes::Epic   ? epicDuplicatePoints
                            : cardRarirty == Card::RarirtyTypes::Rare ? rareDuplicatePoints
                                                                      : commonDuplicatePoints;
  if (currentDuplicatePoints >= maxDuplicatePoints) {
    // Points beyond the bar are dropped, and a second fill before the claim pays once.
    currentDuplicatePoints = 0;
    engine::Prefs::SetInt(PlayerPrefsKeys::DuplicateRewardAvaliable, 1);
  }
  RedrawDuplicateBar();
}

void CollectiblesManager::ClaimDuplicateReward() {
  ui::MenuManager::Instance->ClosePopup();
  // The popup closes even when there is nothing to pay.
  if (engine::Prefs::GetInt(PlayerPrefsKeys::DuplicateRewardAvaliable) <= 0) return;
  // Cleared first, so that no second tap can pay it again.
  engine::Prefs::SetInt(PlayerPrefsKeys::DuplicateRewardAvaliable, 0);
  PayReward(duplicateReward, Reason::FilledCardDuplicateBar, Item::FilledCardDuplicateBar);
}

// The leading colons pick the free function; without them the name would be looked up in this
// class and find this method instead.
void CollectiblesManager::PayReward(const CurrencyReward& reward, Reason reason, Item item) {
  ::PayReward({ToString(reward.Type), reward.Amount},
              {.source = {.reason = reason, .place = Place::reward, .item = item}, .flight = Flight{}});
}

// Sends the whole album with pack counts and duplicate points, not just what changed, so callers
// must finish their changes first. The answer is only logged: nothing is rolled back or sent again
// when it reports an error.
void CollectiblesManager::SaveProgress() {
  std::vector<NetworkRequestData> decks;
  for (const DeckData& deck : SaveRecords(Themes)) {
    std::vector<NetworkRequestData> sets;
    for (const SetData& set : deck.updatedSets) {
      sets.push_back(std::move(NetworkRequestData()
                                   .AddNumber("setIndex", set.setIndex)
                                   .AddNumberList("cardsList", set.cardsList)
                                   .AddBoolean("rewardClaimed", set.rewardClaimed)));
    }
    decks.push_back(std::move(NetworkRequestData()
                                  .AddNumber("deckIndex", deck.deckIndex)
                                  .AddObjectList("updatedSets", sets)
                                  .AddBoolean("rewardClaimed", deck.rewardClaimed)));
  }
  const NetworkRequestData packs = std::move(NetworkRequestData()
                                                 .AddNumber("common", commonPacks)
                                                 .AddNumber("rare", rarePacks)
                                                 .AddNumber("epic", epicPacks));
  const NetworkRequestData save = std::move(NetworkRequestData()
                                                .AddNumber("duplicatePoints", currentDuplicatePoints)
                                                .AddObject("packs", packs)
                                                .AddObjectList("updatedDecks", decks));
  NetworkManager::Instance->SaveCardsProgress(save, {this, [](const Networking::INetworkResponse& answer) {
                                                       if (answer.HasErrors) {
                                                         Quorin::Debugger::Error(answer.ErrorMessage());
                                                       } else {
                                                         Quorin::Debugger::Success("saved cards progress.");
                                                       }
                                                     }});
}

// Dresses a card place for any screen that shows a card. `locked` overrides the rarity's
// background and outline, tints the picture and stops taps, while the name and rarity texts stay
// readable.
void CollectiblesManager::SetCardVisualProperties(Card::RarirtyTypes rarirty, const Card& mainCard,
                                                  CardVisual& cardVisual, bool locked, bool isNew) const {
  cardVisual.CardIMG->SetPicture(mainCard.CardSprite);
  cardVisual.ShowBadge(isNew);
  const engine::Picture& background = rarirty == Card::RarirtyTypes::Epic   ? *legendaryCardSprite
                                      : rarirty == Card::RarirtyTypes::Rare ? *rareCardSprite
                                                                            : *commonCardSprite;
  const engine::Color material = rarirty == Card::RarirtyTypes::Epic   ? *legendaryCardFontMaterial
                                 : rarirty == Card::RarirtyTypes::Rare ? *rareCardFontMaterial
                                                                       : *commonCardFontMaterial;
  // Shown as it comes, untranslated, unlike the card's name.
  cardVisual.CardRarirtyTXT->SetText(RarityName(rarirty));
  cardVisual.CardBG->SetPicture(locked ? *lockedCardSprite : background);
  cardVisual.CardNameTXT->OverrideOutlineColor(locked ? *lockedCardFontMaterial : material);
  cardVisual.CardRarirtyTXT->OverrideOutlineColor(locked ? *lockedCardFontMaterial : material);
  cardVisual.CardIMG->SetColor(locked ? *lockedCardTint : engine::Color{1, 1, 1, 1});
  cardVisual.SetInteractable(!locked);
  cardVisual.CardNameTXT->SetText(Translate(mainCard.Name));
}

void CardSet::ClaimRewards() {
  // The claim button may be tapped twice before its popup closes.
  if (rewardClaimed || !CollectedAllCards()) return;
  CollectiblesManager& manager = *CollectiblesManager::Instance;
  // Set before the redraw, because the tile chooses its claimed look by this flag, and before the
  // payment, so that another call returns at the check above.
  rewardClaimed = true;
  UpdateVisuals();
  manager.PayReward(manager.GetSetReward(), Reason::CompletedCardSet, Item::CompletedCardSet);
  // Comes last so that the saved album includes the claim; without it the reward could be claimed
  // again after the next login.
  manager.SaveProgress();
}

void Theme::ClaimRewards() {
  if (rewardClaimed || !IsComplete()) return;
  CollectiblesManager& manager = *CollectiblesManager::Instance;
  // The flag must be set before the pools are rebuilt. The next theme unlocks once this one is
  // claimed, and from then on cards are drawn from that theme.
  rewardClaimed = true;
  manager.InitializeCardLists();
  manager.PayReward(manager.GetThemeReward(), Reason::CompletedTheme, Item::CompletedTheme);
  manager.SaveProgress();
}
