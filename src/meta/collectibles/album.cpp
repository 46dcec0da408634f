/*
 * Builds the card album from its table, lays the player's progress over it and turns it back into
 * save records. ReadAlbum comes first and ties themes, sets and cards together by pointers;
 * ApplyProgress then fills in collected cards and claimed rewards, and UpdateThemesLockedState
 * derives the locks from those claims, so it has to follow. The pointers lead into the vectors'
 * own storage, so these must not grow once bound. A newly collected card asks its set to redraw,
 * which happens only while the set's theme is the one open in CollectiblesMenu.
 */
#include "meta/collectibles/album.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/documents/network_data.h"
#include "engine/ui/button.h"
#include "meta/collectibles/card_set_visuals.h"
#include "meta/collectibles/cards_menu.h"
#include "meta/collectibles/collectibles_manager.h"
#include "meta/collectibles/collectibles_menu.h"
#include "shell/foundations/debugger.h"

using Networking::NetworkData;

namespace {

Card::RarirtyTypes ParseRarity(const std::string& name) {
  // A missing or unknown name falls through to Common.
  if (name == "Epic") return Card::RarirtyTypes::Epic;
  if (name == "Rare") return Card::RarirtyTypes::Rare;
  return Card::RarirtyTypes::Common;
}

engine::Picture PictureOf(const NetworkData& entry, std::string_view key) {
  const std::string name = entry.GetString(key).value_or("");
  return name.empty() ? engine::Picture() : engine::Picture::Named(name);
}

std::string Fraction(int count, int total) { return fmt::format("{}/{}", count, total); }

}  // namespace

const char* RarityName(Card::RarirtyTypes rarity) {
  switch (rarity) {
    case Card::RarirtyTypes::Epic:
      return "Epic";
    case Card::RarirtyTypes::Rare:
      return "Rare";
    case Card::RarirtyTypes::Common:
      break;
  }
  return "Common";
}

// A card already owned becomes duplicate points for its rarity, and its set is not redrawn because
// nothing in it changed.
void Card::CollectCard() {
  if (collected) {
    if (CollectiblesManager::Instance) CollectiblesManager::Instance->AddDuplicatePoints(Rarity);
    return;
  }
  collected = true;
  if (Set) Set->UpdateVisuals();
}

// `cards` may be null or shorter than the set, and a card without an entry counts as not
// collected: {1, 0} on a set of three collects only the first. Any number but 1 means not
// collected.
void CardSet::Initialize(Theme* theme, const std::vector<int>* cards, bool isRewardClaimed) {
  MyTheme = theme;
  for (std::size_t k = 0; k < CardsInSet.size(); ++k) {
    CardsInSet[k].collected = cards && k < cards->size() && (*cards)[k] == 1;
  }
  rewardClaimed = isRewardClaimed;
  for (Card& card : CardsInSet) card.Set = this;
}

// Clears the rarity lists first, so it can run again. It must do so whenever cards are added or
// the set changes its address, since the lists point into `CardsInSet` and each card points back
// to the set.
void CardSet::BindCards() {
  CommonCards.clear();
  RareCards.clear();
  EpicCards.clear();
  for (Card& card : CardsInSet) {
    card.Set = this;
    switch (card.Rarity) {
      case Card::RarirtyTypes::Epic:
        EpicCards.push_back(&card);
        break;
      case Card::RarirtyTypes::Rare:
        RareCards.push_back(&card);
        break;
      case Card::RarirtyTypes::Common:
        CommonCards.push_back(&card);
        break;
    }
  }
}

int CardSet::CollectedCardsCount() const {
  return static_cast<int>(std::ranges::count_if(CardsInSet, &Card::IsCollected));
}

// A set without cards counts as complete, which agrees with CountAlbum.
bool CardSet::CollectedAllCards() const { return std::ranges::all_of(CardsInSet, &Card::IsCollected); }

void CardSet::RegisterNewCardsList(const std::vector<Card*>& newCardsList) {
  if (newCardsList.empty()) return;
  // Stays set until UpdateVisuals next shows the indicator, which thus gets true once and false on
  // later redraws.
  registeredNewCards = true;
  newUnlockedCards.insert(newUnlockedCards.end(), newCardsList.begin(), newCardsList.end());
}

void CardSet::ResetNewlyUnlockedCards() {
  newUnlockedCards.clear();
  if (setVisuals) setVisuals->HideNewCardsIndicator();
}

void CardSet::UpdateVisuals() {
  if (!setVisuals) return;
  setVisuals->HideNewCardsIndicator();
  // The new cards of a set whose theme is not on show stay registered until it is drawn.
  if (!CollectiblesMenu::Instance || CollectiblesMenu::Instance->currentTheme != MyTheme) return;
  // Dropped before subscribing again, so that repeated redraws do not pile up handlers on the
  // button.
  setVisuals->SetButton->onClick.Unsubscribe(&*setVisuals);
  setVisuals->SetButton->onClick.Subscribe(&*setVisuals, [this] { OpenCardMenu(); });
  setVisuals->UpdateVisuals(*this);
  if (!newUnlockedCards.empty()) {
    setVisuals->ShowNewCardsIndicator(registeredNewCards);
    registeredNewCards = false;
  }
}

void CardSet::OpenCardMenu() {
  CardsMenu::Instance->OpenCardMenu(*this, *MyTheme);
  // Hides the indicator but keeps `newUnlockedCards`, so a later redraw shows it again unless
  // ResetNewlyUnlockedCards has run.
  if (setVisuals) setVisuals->HideNewCardsIndicator();
}

bool Theme::IsComplete() const { return std::ranges::all_of(Sets, &CardSet::CollectedAllCards); }

std::vector<Theme> ReadAlbum(const NetworkData& table) {
  std::vector<Theme> themes;
  for (const NetworkData& themeEntry : table.Children("themes")) {
    // Valid for this pass only: the next emplace_back may move the themes, so no pointer to one is
    // stored yet.
    Theme& theme = themes.emplace_back();
    theme.ThemeName = themeEntry.GetString("name").value_or("");
    theme.ItemID = themeEntry.GetString("itemId").value_or("");
    theme.ThemeSprite = PictureOf(themeEntry, "picture");
    theme.ThemeLockedSprite = PictureOf(themeEntry, "lockedPicture");
    // The size is already 1 while the first theme is read, so only that one starts open.
    theme.locked = themes.size() > 1;
    for (const NetworkData& setEntry : themeEntry.Children("sets")) {
      CardSet& set = theme.Sets.emplace_back();
      set.Set_Name = setEntry.GetString("name").value_or("");
      set.Set_Sprite = PictureOf(setEntry, "picture");
      set.Completed_SetSprite = PictureOf(setEntry, "completedPicture");
      for (const NetworkData& cardEntry : setEntry.Children("cards")) {
        set.CardsInSet.push_back({.Name = cardEntry.GetString("name").value_or(""),
                                  .CardSprite = PictureOf(cardEntry, "picture"),
                                  .CardInfo = cardEntry.GetString("info").value_or(""),
                                  .Rarity = ParseRarity(cardEntry.GetString("rarity").value_or("")),
                                  .ItemID = cardEntry.GetString("id").value_or("")});
      }
    }
  }
  // Only now do the sets and cards stay where they are.
  for (Theme& theme : themes) {
    for (CardSet& set : theme.Sets) {
      set.MyTheme = &theme;
      set.BindCards();
    }
  }
  // Returning the local vector keeps its elements in place and the pointers valid; in a copy they
  // would still lead to the old album.
  return themes;
}

AlbumCounts ApplyProgress(const NetworkData& cardsData, std::vector<Theme>& themes) {
  const NetworkData packs = cardsData.Child("packs");
  const AlbumCounts counts{.duplicatePoints = cardsData.GetInt("duplicatePoints").value_or(0),
                           .commonPacks = packs.GetInt("common").value_or(0),
                           .rarePacks = packs.GetInt("rare").value_or(0),
                           .epicPacks = packs.GetInt("epic").value_or(0)};
  const NetworkData decks = cardsData.Child("decks");
  for (std::size_t i = 0; i < themes.size(); ++i) {
    Theme& theme = themes[i];
    // Progress is matched by zero-based position: the third set of the second theme is "set2"
    // under "deck1". Reordering the album's table would hand progress to other sets.
    const auto deck = decks.GetData(fmt::format("deck{}", i));
    if (!deck) {
      for (CardSet& set : theme.Sets) set.Initialize(&theme, nullptr, false);
      continue;
    }
    theme.rewardClaimed = deck->GetBoolean("rewardClaimed").value_or(false);
    const NetworkData sets = deck->Child("sets");
    for (std::size_t j = 0; j < theme.Sets.size(); ++j) {
      const auto set = sets.GetData(fmt::format("set{}", j));
      if (!set) {
        Quorin::Debugger::Error("no set found !!");
        theme.Sets[j].Initialize(&theme, nullptr, false);
        continue;
      }
      const std::vector<int> cards = set->Ints("cardsList");
      theme.Sets[j].Initialize(&theme, &cards, set->GetBoolean("rewardClaimed").value_or(false));
    }
  }
  return counts;
}

std::vector<DeckData> SaveRecords(const std::vector<Theme>& themes) {
  std::vector<DeckData> decks;
  for (const Theme& theme : themes) {
    // The size is read before the element is added, so the first deck gets index 0, the numbering
    // ApplyProgress looks up. The sets below work the same way.
    DeckData& deck = decks.emplace_back(
        DeckData{.deckIndex = static_cast<int>(decks.size()), .rewardClaimed = theme.rewardClaimed});
    for (const CardSet& set : theme.Sets) {
      SetData& record = deck.updatedSets.emplace_back(SetData{
          .setIndex = static_cast<int>(deck.updatedSets.size()), .rewardClaimed = set.RewardClaimed()});
      // Uncollected cards get an entry too, because Initialize matches by position: owning the
      // first and third of three gives {1, 0, 1}.
      for (const Card& card : set.CardsInSet) record.cardsList.push_back(card.IsCollected() ? 1 : 0);
    }
  }
  return decks;
}

void UpdateThemesLockedState(std::vector<Theme>& themes) {
  // Claiming the reward opens the next theme; completing the cards is not enough. If only theme 0
  // is claimed, theme 1 opens and theme 2 stays locked. Theme 0 keeps its own state.
  for (std::size_t i = 1; i < themes.size(); ++i) themes[i].locked = !themes[i - 1].rewardClaimed;
}

Theme* LatestUnlockedTheme(std::vector<Theme>& themes) {
  Theme* latest = nullptr;
  for (Theme& theme : themes) {
    // Stops at the first lock, even if a later theme is open. An empty album or a locked first
    // theme gives null.
    if (theme.locked) break;
    latest = &theme;
  }
  return latest;
}

AlbumTotals CountAlbum(const std::vector<Theme>& themes) {
  int cards = 0, collectedCards = 0, sets = 0, completedSets = 0, completedThemes = 0;
  for (const Theme& theme : themes) {
    bool complete = true;
    for (const CardSet& set : theme.Sets) {
      const int collected = set.CollectedCardsCount();
      cards += static_cast<int>(set.CardsInSet.size());
      collectedCards += collected;
      ++sets;
      // Compares signed with unsigned by value. A theme with sets of 9 cards, 9 and 4 of them
      // collected, adds 13/18 cards, 1/2 sets and 0/1 themes.
      if (std::cmp_equal(collected, set.CardsInSet.size())) {
        ++completedSets;
      } else {
        complete = false;
      }
    }
    if (complete) ++completedThemes;
  }
  return {.cards = Fraction(collectedCards, cards),
          .sets = Fraction(completedSets, sets),
          .themes = Fraction(completedThemes, static_cast<int>(themes.size()))};
}

float DuplicateFill(int points, int maxPoints) {
  // Not capped: 150 points of 100 give 1.5. A maximum of 0 or less gives 0 instead of a division.
  return maxPoints > 0 ? static_cast<float>(points) / static_cast<float>(maxPoints) : 0;
}
