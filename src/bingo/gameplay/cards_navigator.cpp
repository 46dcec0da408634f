/*
 * Arranges the dealt cards either in pages of two or all at once, and remembers which view was
 * chosen. Initialize places a new deal on the first page and then may switch to the all-cards
 * view. In the paged view, PagedPlace derives each card's place from its index and
 * curVisibileGroup, so turning a page means changing the group and calling ShowPage. ShowControls
 * must follow a change of view, as the arrow and the button picture depend on it.
 */
#include "bingo/gameplay/cards_navigator.h"

#include "bingo/cards/bingo_card.h"
#include "bingo/round/round.h"
#include "engine/loading/registration.h"
#include "engine/system/prefs.h"
#include "engine/ui/image.h"
#include "shell/motion/move_to_rect.h"

namespace {

const engine::Registration<CardsNavigator> kRegistration(
    "CardsNavigator", {{"SwitchMaximizationState", &CardsNavigator::SwitchMaximizationState},
                       {"NavigateInDirection", &CardsNavigator::NavigateInDirection}});

constexpr const char* kViewKey = "PLAYER_CARDS_NAVIGATOR_PREF";

}  // namespace

CardsNavigator::CardsNavigator() = default;

void CardsNavigator::Initialize(int cardsCount) {
  maximized = false;
  usedCardsCount = cardsCount;
  curVisibileGroup = 0;
  // Rounds up, so that an odd card gets a page of its own: 1 card gives 1 page, while 3 or 4 give
  // 2.
  groupsCount = (cardsCount + 1) / kCardsPerPage;
  const bool severalPages = groupsCount > 1;
  maximizeButton->SetActive(severalPages);
  // Without its neighbour, the first place moves to the middle of the row.
  ActiveCard2->SetActive(cardsCount > 1);
  for (int i = 0; i < usedCardsCount; ++i) {
    Node& card = allCards[i]->GetNode();
    // PagedPlace reads curVisibileGroup, which therefore has to be reset before this loop. The
    // cards are put straight into place here, without MoveToSlot.
    card.SetParent(PagedPlace(i), /*keepPlace=*/false);
    card.SetPlacement({});
  }
  ShowControls();
  // With nothing stored the default is "True", so several cards open in the all-cards view. As
  // maximized is false at this point, the switch can only maximize.
  if (severalPages && engine::Prefs::GetString(kViewKey, "True") == "True") SwitchMaximizationState();
}

void CardsNavigator::SwitchMaximizationState() {
  maximized ? Minimize() : Maximize();
  engine::Prefs::SetString(kViewKey, maximized ? "True" : "False");
}

void CardsNavigator::Maximize() {
  maximized = true;
  const auto places = GetMaximizedPlaceholders(usedCardsCount);
  // For a count without a layout the list is empty and no card moves.
  for (size_t i = 0; i < places.size(); ++i) allCards[i]->MoveToSlot(*places[i]);
  ShowControls();
}

void CardsNavigator::Minimize() {
  maximized = false;
  // Leaving the all-cards view leads back to the first page, whichever page was open before.
  curVisibileGroup = 0;
  ShowPage();
  ShowControls();
}

void CardsNavigator::NavigateInDirection() {
  if (!CanTurnPage()) return;
  curVisibileGroup = (curVisibileGroup + 1) % groupsCount;
  ShowPage();
}

std::vector<engine::Ref<engine::Node>> CardsNavigator::GetMaximizedPlaceholders(int cardsCount) const {
  for (const auto* layout : {&ThreeCardSlots, &FourCardSlots}) {
    if (layout->Count() == cardsCount) return {layout->begin(), layout->end()};
  }
  return {};
}

std::vector<engine::Ref<BingoCard>> CardsNavigator::GetCurrentVisibleCards() const {
  std::vector<Ref<BingoCard>> visible;
  for (const auto& card : Round::Current().GetActiveCards()) {
    // Integer division gives the page: cards 0 and 1 are on page 0, cards 2 and 3 on page 1.
    if (maximized || card->Index() / kCardsPerPage == curVisibileGroup) visible.push_back(card);
  }
  return visible;
}

engine::Node& CardsNavigator::PagedPlace(int card) const {
  const bool onTheLeft = card % kCardsPerPage == 0;
  // Cards of other pages wait at the inactive place on their own side: with page 0 open, card 3
  // lies at DeactiveCard2.
  if (card / kCardsPerPage == curVisibileGroup) return onTheLeft ? *ActiveCard1 : *ActiveCard2;
  return onTheLeft ? *DeactiveCard1 : *DeactiveCard2;
}

void CardsNavigator::ShowPage() {
  for (int i = 0; i < usedCardsCount; ++i) allCards[i]->MoveToSlot(PagedPlace(i));
}

void CardsNavigator::ShowControls() {
  arrow->SetActive(CanTurnPage());
  maximizeButtonIMG->SetPicture(maximized ? *minimizeSprite : *maximizeSprite);
}
