#pragma once

#include <span>
#include <vector>

#include "engine/graphics/geometry.h"
#include "engine/scene/component.h"
#include "meta/collectibles/album.h"
#include "meta/rewards/reward_types.h"
#include "shell/analytics/source.h"

class CardVisual;
class CollectiblesMenu;
class PackUI;
namespace Networking {
struct IAccountDetailsData;
struct IPurchasedResponse;
}  // namespace Networking
namespace ui {
class Image;
class Menu;
}  // namespace ui

/// The card album: its themes, sets and cards, the player's packs and duplicate bar, and the purchases that
/// open packs. Every change of the album is saved to the backend whole.
class CollectiblesManager final : public engine::Component {
 public:
  static inline Ref<CollectiblesManager> Instance;

  // Packs, by pack index: 0 common, 1 rare, 2 epic.
  /// Adds one pack of that kind and saves; any other index only saves.
  void AddCardPack(int index);
  PackUI* GetPackSettings(int packIndex) const;
  int GetPackCount(int packIndex) const;
  /// Asks the player to confirm the price, or sends a short balance to the shop.
  void RequestToBuyCardPack(int index);
  /// Opens an owned pack, or buys one at the tile's price.
  void BuyCardPack(int packIndex);
  /// Fetches the daily free pack, once its video has paid.
  void FreePackVideoRewarded();
  /// Opens a pack of a pack type (0 free, 1 common, 2 rare, 3 epic) on the device, without a purchase.
  void TestOpenCardPack(int packType);
  /// Draws a pack of that kind on the device, for a reply that names no cards, and opens it; the free pack's
  /// kind, 0, draws a common one.
  void OpenCardPack(int packType);

  void AddDuplicatePoints(Card::RarirtyTypes cardRarirty);
  void ClaimDuplicateReward();
  /// Pays an album reward; one of a kind that the game does not know is logged and not paid.
  void PayReward(const CurrencyReward& reward, Reason reason, Item item);
  void SaveProgress();

  void UpdateThemesLockedState() { ::UpdateThemesLockedState(Themes); }
  Theme* GetLatestUnlockedTheme() { return LatestUnlockedTheme(Themes); }
  void InitializeCardLists();
  void UpdateTotalCollectedItems();
  void UpdateUnOpenedPacks();
  /// The album in order. Its themes are the screens' to show and claim; the list itself is fixed at wake, so
  /// the pools, the opened pack and the screens may point at its cards.
  std::span<Theme> GetThemesList() { return Themes; }
  std::span<const Theme> GetThemesList() const { return Themes; }
  const CurrencyReward& GetDuplicateReward() const { return duplicateReward; }
  const CurrencyReward& GetSetReward() const { return setReward; }
  const CurrencyReward& GetThemeReward() const { return themeReward; }
  engine::Picture GetRewardSprite(RewardType type, bool completed) const;
  /// Fills a card view: face up or locked, with or without the new badge.
  void SetCardVisualProperties(Card::RarirtyTypes rarirty, const Card& mainCard, CardVisual& cardVisual,
                               bool locked, bool isNew) const;
  /// The first card of the current theme with that catalogue id.
  Card* FindCard(const std::string& id);
  void RedrawDuplicateBar() const;
  /// The cards of the pack being opened, in the order they came out.
  const std::vector<Card*>& GetEarnedCards() const { return EarnedCardsList; }
  /// The player has left the opening screen: another purchase may start.
  void ReleasePackButtons() { isBtnBusy = false; }

 private:
  std::vector<Theme> Themes;
  int commonPacks = 0, rarePacks = 0, epicPacks = 0;
  int commonDuplicatePoints = 0, rareDuplicatePoints = 0, epicDuplicatePoints = 0;
  int maxDuplicatePoints = 0;
  int currentDuplicatePoints = 0;
  /// The chance in percent that a card drawn on the device is asked for as a new one.
  int newPercentage = 70;
  /// The draw pools of the current theme.
  std::vector<Card*> commonCards, rareCards, epicCards;
  /// The cards of the pack being opened, in the order they came out, and whether each was new.
  std::vector<Card*> EarnedCardsList;
  std::vector<bool> IsEarnedCardNewList;
  CurrencyReward duplicateReward, setReward, themeReward;
  /// A purchase or an opening is under way.
  bool isBtnBusy = false;

  void Awake() override;
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  void ReadProgress(const Networking::NetworkData& cardsData);
  void ReadSettings();
  void OnCollectiblesMenuShow();
  void OnLobbyMenuShow();
  int* PackCount(int packIndex);
  void BuyCardResult(int index, const Networking::IPurchasedResponse& response, bool ownedPack);
  void CollectReplyCards(const Networking::IPurchasedResponse& response);
  void UpdatePackUI(int packType);
  void OpenCommonPack() { OpenPackBySlots(0); }
  void OpenRarePack() { OpenPackBySlots(1); }
  void OpenEpicPack() { OpenPackBySlots(2); }
  void OpenPackBySlots(int packIndex);
  void GetRandomWeightedCard(bool isNew, const std::vector<float>& weights);
  Card* GetSpecificCardType(Card::RarirtyTypes type, bool isNew);

  Field<PackUI> commonPackSettings{this, "commonPackSettings"};
  Field<PackUI> rarePackSettings{this, "rarePackSettings"};
  Field<PackUI> epicPackSettings{this, "epicPackSettings"};
  Field<CollectiblesMenu> collectiblesMenu{this, "collectiblesMenu"};
  Field<ui::Menu> albumMenu{this, "albumMenu"};
  Field<ui::Menu> lobbyMenu{this, "lobbyMenu"};
  Field<Node> UnopenedPacksGO{this, "UnopenedPacksGO"};
  Field<Node> UnopenedPacksLobbyNotif{this, "UnopenedPacksLobbyNotif"};
  Field<ui::Image> CollectiblesDuplicateBarRewardIMG{this, "CollectiblesDuplicateBarRewardIMG"};
  Field<ui::Image> CardsMenuRewardIMG{this, "CardsMenuRewardIMG"};
  Field<ui::Image> DuplicateBarCompletedRewardIMG{this, "DuplicateBarCompletedRewardIMG"};

  Setting<engine::Picture> coinsSprite{this, "coinsSprite"};
  Setting<engine::Picture> flowersSprite{this, "flowersSprite"};
  Setting<engine::Picture> powerupsSprite{this, "powerupsSprite"};
  Setting<engine::Picture> completedCoinsSprite{this, "completedCoinsSprite"};
  Setting<engine::Picture> completedFlowersSprite{this, "completedFlowersSprite"};
  Setting<engine::Picture> completedPowerupsSprite{this, "completedPowerupsSprite"};
  Setting<engine::Picture> lockedCardSprite{this, "lockedCardSprite"};
  Setting<engine::Picture> commonCardSprite{this, "commonCardSprite"};
  Setting<engine::Picture> rareCardSprite{this, "rareCardSprite"};
  Setting<engine::Picture> legendaryCardSprite{this, "legendaryCardSprite"};
  /// What a card not yet found shows of its picture: a dark shadow.
  Setting<engine::Color> lockedCardTint{this, "lockedCardTint"};
  /// The outline of a card's texts, by its look.
  Setting<engine::Color> lockedCardFontMaterial{this, "lockedCardFontMaterial"};
  Setting<engine::Color> commonCardFontMaterial{this, "commonCardFontMaterial"};
  Setting<engine::Color> rareCardFontMaterial{this, "rareCardFontMaterial"};
  Setting<engine::Color> legendaryCardFontMaterial{this, "legendaryCardFontMaterial"};

  /// Whose album is loaded: another account's packs and claims must not carry over.
  std::string albumOwner;
};
