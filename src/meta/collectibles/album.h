#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/ref.h"

class CardSet;
class CardSetVisuals;
class Theme;
namespace Networking {
class NetworkData;
}

// The album is a tree of themes, each a list of sets, each a list of cards, read from assets/data/album.json.
// The tree lives as long as `CollectiblesManager`, and its parts point at each other without owning.

/// One collectible card.
class Card {
 public:
  enum class RarirtyTypes : std::int32_t { Common = 0, Rare = 1, Epic = 2 };

  std::string Name;
  engine::Picture CardSprite;
  std::string CardInfo;
  RarirtyTypes Rarity = RarirtyTypes::Common;
  /// The id in the backend's catalogue "Cards", by which a purchase names the card.
  std::string ItemID;
  CardSet* Set = nullptr;
  bool collected = false;

  bool IsCollected() const { return collected; }
  void InitializeCard(bool isCollected) { collected = isCollected; }
  /// A card owned already adds duplicate points instead.
  void CollectCard();
};

/// "Common", "Rare" or "Epic": also what picks a new card's effect, so never translated.
const char* RarityName(Card::RarirtyTypes rarity);

/// Ten cards of one subject; complete, it pays the set reward once.
class CardSet {
 public:
  std::string Set_Name;
  engine::Picture Set_Sprite;
  engine::Picture Completed_SetSprite;
  /// In album order, which is the order of the saved list.
  std::vector<Card> CardsInSet;
  /// Taken from `CardsInSet` by rarity; the draw pools are made of them.
  std::vector<Card*> CommonCards, RareCards, EpicCards;
  /// The tile that shows this set while its theme is on the album page.
  engine::Ref<CardSetVisuals> setVisuals;
  Theme* MyTheme = nullptr;
  bool rewardClaimed = false;
  /// New out of packs since the set page was last left.
  std::vector<Card*> newUnlockedCards;
  /// A fly-in to the tile is due on its next redraw.
  bool registeredNewCards = false;

  /// Binds the set to `theme`. Entry k of `cards` set to 1 makes card k collected; a missing entry counts as
  /// 0.
  void Initialize(Theme* theme, const std::vector<int>* cards, bool isRewardClaimed);
  int CollectedCardsCount() const;
  bool CollectedAllCards() const;
  bool RewardClaimed() const { return rewardClaimed; }
  void RewardClaimed(bool value) { rewardClaimed = value; }
  void RegisterNewCardsList(const std::vector<Card*>& newCardsList);
  const std::vector<Card*>& GetNewlyUnlockedCards() const { return newUnlockedCards; }
  void ResetNewlyUnlockedCards();
  void UpdateVisuals();
  void OpenCardMenu();
  /// Pays the set reward, once the set is complete and only once.
  void ClaimRewards();
  /// Sorts `CardsInSet` into the three rarity lists and points the cards at this set.
  void BindCards();
};

/// A chapter of the album. Packs hold cards of the last theme that is unlocked.
class Theme {
 public:
  std::string ThemeName;
  std::vector<CardSet> Sets;
  engine::Picture ThemeSprite;
  engine::Picture ThemeLockedSprite;
  /// The first part of the catalogue ids of the theme's packs.
  std::string ItemID;
  bool locked = false;
  bool rewardClaimed = false;

  bool IsComplete() const;
  /// Pays the theme reward once the theme is complete, only once, and unlocks the next theme.
  void ClaimRewards();
};

/// The album of assets/data/album.json; theme 0 alone is unlocked.
std::vector<Theme> ReadAlbum(const Networking::NetworkData& table);

/// A set as the album's save holds it: 1 for each collected card of `CardsInSet`, 0 for another.
struct SetData {
  int setIndex = 0;
  std::vector<int> cardsList;
  bool rewardClaimed = false;
};

/// A theme as the album's save holds it.
struct DeckData {
  int deckIndex = 0;
  std::vector<SetData> updatedSets;
  bool rewardClaimed = false;
};

/// Every theme and set, locked ones included, in album order.
std::vector<DeckData> SaveRecords(const std::vector<Theme>& themes);

/// What "cardsData" holds beside the cards.
struct AlbumCounts {
  int duplicatePoints = 0;
  int commonPacks = 0, rarePacks = 0, epicPacks = 0;
};
/// Applies the saved album to the themes and returns its counts. A missing deck clears its sets and keeps its
/// claim; a missing set, entry or key reads as nothing collected, 0 or false.
AlbumCounts ApplyProgress(const Networking::NetworkData& cardsData, std::vector<Theme>& themes);

/// For every theme after the first: locked while the one before has its reward unclaimed.
void UpdateThemesLockedState(std::vector<Theme>& themes);
/// The last theme before the first locked one; none when the first is locked.
Theme* LatestUnlockedTheme(std::vector<Theme>& themes);

/// "collected/total" texts of cards, complete sets and complete themes.
struct AlbumTotals {
  std::string cards, sets, themes;
};
AlbumTotals CountAlbum(const std::vector<Theme>& themes);

/// The share of the duplicate bar that `points` fill; 0 for a bar of no size.
float DuplicateFill(int points, int maxPoints);
