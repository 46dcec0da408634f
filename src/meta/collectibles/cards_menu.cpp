/*
 * Runs the page of one card set, the popup with a card's details and the paged walkthrough of the
 * album. Opening a set fills the card places, shows the progress and, when the set is complete but
 * unclaimed, queues the completion popup. Paging to a neighbouring set goes through the same
 * opening code after a short hide. The page keeps plain pointers to the set and theme it was
 * given, so both must outlive it.
 */
#include "meta/collectibles/cards_menu.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collectibles/album.h"
#include "meta/collectibles/card_visual.h"
#include "meta/collectibles/collectibles_manager.h"
#include "meta/rewards/rewards_info.h"
#include "player/player_prefs_keys.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<CardsMenu> kCardsMenu("CardsMenu",
                                                 {{"ShowCardInfo", &CardsMenu::ShowCardInfo},
                                                  {"NextCardSet", &CardsMenu::NextCardSet},
                                                  {"PreviousCardSet", &CardsMenu::PreviousCardSet},
                                                  {"ClaimSetRewards", &CardsMenu::ClaimSetRewards}});
const engine::Registration<CardInfoPUP> kCardInfo("CardInfoPUP");
const engine::Registration<CardCarnivalInfoPUP> kWalkthrough(
    "CardCarnivalInfoPUP",
    {{"NextTab", &CardCarnivalInfoPUP::NextTab}, {"PreviousTab", &CardCarnivalInfoPUP::PreviousTab}});

constexpr float kSetPagingSeconds = 0.3F;
// These values are stored in the preferences. Any value other than pending lets the walkthrough be
// closed at will, so pending has to be written before the popup is shown for the first time to
// hold the player to its end.
constexpr int kWalkthroughPending = 1;
constexpr int kWalkthroughDone = 2;

}  // namespace

void CardInfoPUP::ShowPUP(const std::string& title, const std::string& body) {
  titleTXT->SetText(title);
  bodyTXT->SetText(body);
  StackablePopupsManager::Instance->AddPopup(*myPUP);
}

void CardsMenu::Start() {
  myMenu->OnShow.Subscribe(this, &CardsMenu::OnShown);
  myMenu->OnHide.Subscribe(this, &CardsMenu::OnHidden);
}

// Serves both the first opening and a redraw while paging, so every part that differs between a
// complete and an incomplete set is set in both branches.
void CardsMenu::OpenCardMenu(CardSet& cardSet, Theme& theme) {
  currentCardSet = &cardSet;
  currentTheme = &theme;
  setNameTXT->SetText(Translate(cardSet.Set_Name));
  const CollectiblesManager& manager = *CollectiblesManager::Instance;
  const int count = static_cast<int>(cardSet.CardsInSet.size());
  for (int i = 0; i < CardPool.Count(); ++i) {
    CardVisual& place = *CardPool[i];
    place.GetNode().SetActive(i < count);
    // Places beyond the set's cards are switched off and skipped. With 12 places and 10 cards,
    // places 10 and 11 stay dark.
    if (i >= count) continue;
    const Card& card = cardSet.CardsInSet[i];
    // Compares addresses, not names: the list of new cards points into `CardsInSet`, so that
    // vector must not be rebuilt while the list is in use.
    const bool isNew = std::ranges::find(cardSet.newUnlockedCards, &card) != cardSet.newUnlockedCards.end();
    manager.SetCardVisualProperties(card.Rarity, card, place, !card.IsCollected(),
                                    card.IsCollected() && isNew);
    place.HolderGO->SetActive(true);
  }
  const int collected = cardSet.CollectedCardsCount();
  const CurrencyReward& reward = manager.GetSetReward();
  progressTXT->SetText(fmt::format("{}/{}", collected, count));
  rewardAmountTXT->SetText("x" + std::to_string(reward.Amount));
  if (cardSet.CollectedAllCards()) {
    collectToWinTXT->SetText(Translate("Completed!"));
    progressGO->SetActive(false);
    if (!cardSet.RewardClaimed()) {
      // The back key stays off until `ClaimSetRewards` turns it on again, so the player can't
      // leave the page with the reward unclaimed.
      ui::MenuManager::Instance->SetBackEnabled(false);
      completionRewardAmountTXT->SetNumber(reward.Amount);
      completionRewardIMG->SetPicture(RewardsInfo::Instance->GetRewardSprite(reward.Type));
      completionSetIMG->SetPicture(cardSet.Completed_SetSprite);
      // Remembered apart from `currentCardSet`, so the claim pays the set this popup was filled
      // for.
      completionSet = &cardSet;
      StackablePopupsManager::Instance->AddPopup(*completionPUP);
    }
  } else {
    progressGO->SetActive(true);
    collectToWinTXT->SetText(Translate("Collect all to win a Prize!"));
    progressBarIMG->SetFillAmount(count > 0 ? static_cast<float>(collected) / static_cast<float>(count) : 0);
  }
  // While paging, this menu is current already and is only redrawn.
  if (ui::MenuManager::Instance->CurrentMenu() != myMenu) ui::MenuManager::Instance->OpenMenu(*myMenu);
}

void CardsMenu::OnShown() {
  cardsUIEG->HideImmediate();
  cardsUIEG->Show();
}

void CardsMenu::OnHidden() {
  cardsUIEG->Hide();
  // Leaving the page counts as having seen the new cards, so they carry no badge the next time.
  if (currentCardSet) currentCardSet->ResetNewlyUnlockedCards();
  for (const Ref<CardVisual>& place : CardPool) place->isNewIMG->SetActive(false);
}

void CardsMenu::ShowCardInfo(int cardIndex) {
  // The place number is also the index in `CardsInSet`, because the places are filled in album
  // order. Numbers outside the set are ignored, and so are cards not yet collected.
  if (!currentCardSet || cardIndex < 0 || cardIndex >= std::ssize(currentCardSet->CardsInSet)) return;
  const Card& card = currentCardSet->CardsInSet[cardIndex];
  if (!card.IsCollected()) return;
  CollectiblesManager::Instance->SetCardVisualProperties(card.Rarity, card, *cardInfoPUP->Card, false, false);
  cardInfoPUP->ShowPUP(Translate(card.Name), Translate(card.CardInfo));
}

void CardsMenu::NextCardSet() { PageSet(1); }

void CardsMenu::PreviousCardSet() { PageSet(-1); }

void CardsMenu::PageSet(int step) { paging = Run(PagingSet(step)); }

engine::Sequence CardsMenu::PagingSet(int step) {
  // An empty theme has to stop here, since the number of sets is a divisor below.
  if (!currentTheme || !currentCardSet || currentTheme->Sets.empty()) co_return;
  currentCardSet->ResetNewlyUnlockedCards();
  cardsUIEG->Hide();
  // The cards are refilled only after this wait, so that the old ones have time to go out of view.
  co_await Wait(kSetPagingSeconds);
  std::vector<CardSet>& sets = currentTheme->Sets;
  const auto found =
      std::ranges::find_if(sets, [this](const CardSet& set) { return &set == currentCardSet; });
  const int index = found == sets.end() ? 0 : static_cast<int>(found - sets.begin());
  const int count = static_cast<int>(sets.size());
  // Wraps at both ends. With 4 sets, stepping back from set 0 gives -1 % 4 = -1, then -1 + 4 = 3;
  // stepping on from set 3 gives 4 % 4 = 0.
  OpenCardMenu(sets[((index + step) % count + count) % count], *currentTheme);
  cardsUIEG->Show();
}

void CardsMenu::ClaimSetRewards() {
  ui::MenuManager::Instance->SetBackEnabled(true);
  // Taking the pointer out and leaving null behind means a second tap claims nothing.
  if (CardSet* set = std::exchange(completionSet, nullptr)) set->ClaimRewards();
  ui::MenuManager::Instance->ClosePopup(*completionPUP);
}

void CardCarnivalInfoPUP::Start() { InfoPUP->OnShow.Subscribe(this, &CardCarnivalInfoPUP::OnShown); }

void CardCarnivalInfoPUP::OnShown() {
  SetClosable(engine::Prefs::GetInt(PlayerPrefsKeys::FirstTimeOpeningCollectibles) != kWalkthroughPending);
  ResetInfoPUP();
}

void CardCarnivalInfoPUP::SetClosable(bool value) {
  // The back key too, or the walkthrough would end on a page before its last.
  InfoPUP->closable = value;
  prevBTN->SetActive(value);
  closeBTN->SetActive(value);
  closeBTN_BG->SetInteractable(value);
}

void CardCarnivalInfoPUP::ResetInfoPUP() {
  // Must be 0 before `ShowTab`, which first switches off the tab and dots of `currentTab`.
  currentTab = 0;
  for (const Ref<Node>& dot : inactiveDots) dot->SetActive(true);
  for (const Ref<Node>& dot : activeDots) dot->SetActive(false);
  for (const Ref<Node>& tab : tabs) tab->SetActive(false);
  ShowTab(0);
}

void CardCarnivalInfoPUP::ShowTab(int tabIndex) {
  if (tabIndex < 0 || tabIndex >= tabs.Count()) return;
  // The old tab goes off before the new one comes on, so showing the current tab again leaves it
  // visible. Both dot lists are indexed by tab number and need an entry for each tab.
  tabs[currentTab]->SetActive(false);
  activeDots[currentTab]->SetActive(false);
  inactiveDots[currentTab]->SetActive(true);
  tabs[tabIndex]->SetActive(true);
  activeDots[tabIndex]->SetActive(true);
  inactiveDots[tabIndex]->SetActive(false);
  currentTab = tabIndex;
}

void CardCarnivalInfoPUP::NextTab() {
  ShowTab((currentTab + 1) % tabs.Count());
  // Reaching the last page for the first time marks the walkthrough as done and brings back the
  // ways to close it. This runs after `ShowTab`, which has moved `currentTab` by then.
  if (currentTab == tabs.Count() - 1 &&
      engine::Prefs::GetInt(PlayerPrefsKeys::FirstTimeOpeningCollectibles) == kWalkthroughPending) {
    engine::Prefs::SetInt(PlayerPrefsKeys::FirstTimeOpeningCollectibles, kWalkthroughDone);
    SetClosable(true);
  }
}

// Adding the count keeps the number from going negative: from page 0 of 5, (0 - 1 + 5) % 5 = 4.
void CardCarnivalInfoPUP::PreviousTab() { ShowTab((currentTab - 1 + tabs.Count()) % tabs.Count()); }
