/*
 * Plays the opening of a pack on its own screen. InitializeCards fills the card places and set
 * tiles, OpenMenu brings the screen up, and two sequences follow each other: OpeningPack for the
 * pack's animation, then FlippingCards for the cards. InitializeCards has to run before the cards
 * turn, because FlippingCards reads the new flags it stores. The back key is off from OpenMenu
 * until the last card has turned or the screen is hidden midway. OpenCollectiblesMenu finally
 * hands the new cards to their sets and opens the album.
 */
#include "meta/collectibles/opening_packs_menu.h"

#include <algorithm>
#include <iterator>

#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/text.h"
#include "meta/collectibles/album.h"
#include "meta/collectibles/card_set_visuals.h"
#include "meta/collectibles/card_visual.h"
#include "meta/collectibles/collectibles_manager.h"
#include "meta/collectibles/collectibles_menu.h"
#include "shell/audio/sfx_storage.h"
#include "shell/motion/effects_manager.h"
#include "shell/motion/spine_animator.h"

namespace {

const engine::Registration<OpeningPacksMenu> kRegistration("OpeningPacksMenu",
                                                           {{"OpenCollectiblesMenu",
                                                             &OpeningPacksMenu::OpenCollectiblesMenu},
                                                            {"FlipCards", &OpeningPacksMenu::FlipCards}});

// An upper limit: InitializeCards keeps the first five of a longer list and takes a shorter one
// whole.
constexpr int kCardsInPack = 5;
// The pack's animation: it drops in, shakes, bursts, and the cards come out of it.
constexpr float kBeforeAnimation = 0.7F;
constexpr float kBeforeSound = 1.6F;
constexpr float kBeforeCards = 1.65F;
constexpr float kBeforeTurning = 0.2F;
constexpr float kBeforeOk = 0.5F;

// An unlisted type gives null, and OpeningPack then leaves the animator's skin as it is.
const char* SkinOf(int packType) {
  switch (packType) {
    case 0:
      return "box1";
    case 1:
      return "box2";
    case 2:
      return "box3";
    case 3:
      return "box4";
    default:
      return nullptr;
  }
}

}  // namespace

void OpeningPacksMenu::Start() {
  myMenu->OnShow.Subscribe(this, &OpeningPacksMenu::OnShown);
  myMenu->OnHide.Subscribe(this, &OpeningPacksMenu::OnHidden);
}

// Sets everything up unrevealed: the new mark is passed as false and the set tiles are hidden,
// because FlippingCards reveals both card by card.
void OpeningPacksMenu::InitializeCards(const std::vector<Card*>& mainCards,
                                       const std::vector<bool>& isNewList) {
  IsNewList = isNewList;
  // Without this, the new cards of an earlier pack would be registered with their sets again.
  newCardsList.clear();
  shownCards.assign(mainCards.begin(),
                    mainCards.begin() + std::min<std::size_t>(mainCards.size(), kCardsInPack));
  const CollectiblesManager& manager = *CollectiblesManager::Instance;
  for (std::size_t i = 0; i < shownCards.size() && i < CardVisuals.size(); ++i) {
    const Card& card = *shownCards[i];
    manager.SetCardVisualProperties(card.Rarity, card, *CardVisuals[i], /*locked=*/false, /*isNew=*/false);
    setTiles[i]->UpdateVisuals(*card.Set);
    setTiles[i]->GetNode().Get<ui::Element>()->HideImmediate();
    // A card beyond the end of the flag list counts as not new, the same rule FlippingCards
    // applies.
    if (i < isNewList.size() && isNewList[i]) newCardsList.push_back(shownCards[i]);
  }
}

void OpeningPacksMenu::OpenMenu(int packType) {
  openedPack = packType;
  ui::MenuManager::Instance->SetBackEnabled(false);
  // A pack that comes while the screen is up opens from the start too.
  if (ui::MenuManager::Instance->CurrentMenu() == myMenu) return OnShown();
  ui::MenuManager::Instance->OpenMenu(*myMenu);
}

void OpeningPacksMenu::OnShown() {
  // Whatever an opening left behind goes first, so that no card turns and no OK shows before the pack opens.
  flipSequence.Stop();
  OkUIE->HideImmediate();
  CardsUIE->HideImmediate();
  for (const Ref<::CardSetVisuals>& tile : setTiles) tile->GetNode().Get<ui::Element>()->HideImmediate();
  for (const Ref<CardVisual>& place : CardVisuals) place->GetNode().Get<CardFlipper>()->ResetCard();
  packSequence = Run(OpeningPack());
}

void OpeningPacksMenu::OnHidden() {
  // Left before its end, the opening gives the back key back, as its end would have.
  if (packSequence.IsRunning() || flipSequence.IsRunning()) ui::MenuManager::Instance->SetBackEnabled(true);
  // Stopped after the check above, which needs to see whether either sequence was still running.
  packSequence.Stop();
  flipSequence.Stop();
  CardsUIE->Hide();
}

engine::Sequence OpeningPacksMenu::OpeningPack() {
  PackAnimator->SetActive(true);
  PackAnimator->ResetAnimationsPlayedState();
  if (const char* skin = SkinOf(openedPack)) PackAnimator->SetSkin(skin);
  co_await Wait(kBeforeAnimation);
  PackAnimator->StartAnimation();
  co_await Wait(kBeforeSound);
  SFXStorage::Instance->PlayPackOpening();
  co_await Wait(kBeforeCards);
  CardsUIE->Show();
  co_await Wait(kBeforeTurning);
  PackAnimator->SetActive(false);
  // The turning runs as a sequence of its own under flipSequence, so this one ends here and
  // OnHidden has to look at both handles.
  FlipCards();
}

void OpeningPacksMenu::FlipCards() { flipSequence = Run(FlippingCards()); }

// Turns the cards strictly one after another: a card's flip, badge, effect and set tile are done
// before the next card starts.
engine::Sequence OpeningPacksMenu::FlippingCards() {
  for (std::size_t i = 0; i < CardVisuals.size(); ++i) {
    CardVisual& place = *CardVisuals[i];
    CardFlipper& flipper = *place.GetNode().Get<CardFlipper>();
    SFXStorage::Instance->PlayCardFlip();
    flipper.FlipCard();
    // Each flipper gives its own duration; without the wait the badge would tell new from
    // duplicate before the card has turned.
    co_await Wait(flipper.FlipSeconds());
    const bool isNew = i < IsNewList.size() && IsNewList[i];
    place.SetBadgePicture(isNew ? *isNewSprite : *duplicateSprite);
    if (isNew) {
      // The rarity is read back from the card's label, so the colour depends on its exact words:
      // "Common" is green, "Rare" blue, any other text orange, and an empty label plays no effect.
      const std::string& rarity = place.CardRarirtyTXT->GetText();
      if (rarity == "Common") {
        EffectsManager::Instance->PlayElectricEffect(place.GetNode(), EffectsManager::ElectricEffects::Green);
      } else if (rarity == "Rare") {
        EffectsManager::Instance->PlayElectricEffect(place.GetNode(), EffectsManager::ElectricEffects::Blue);
      } else if (!rarity.empty()) {
        EffectsManager::Instance->PlayElectricEffect(place.GetNode(),
                                                     EffectsManager::ElectricEffects::Orange);
      }
    }
    SFXStorage::Instance->PlayCardPlusOne();
    place.ShowBadge(true);
    if (i < setTiles.size()) setTiles[i]->GetNode().Get<ui::Element>()->Show();
  }
  co_await Wait(kBeforeOk);
  OkUIE->Show();
  ui::MenuManager::Instance->SetBackEnabled(true);
}

// Groups the new cards so that each set gets a single call with all of its cards. For new cards of
// sets A, B and A, the first pass registers both A cards, the second registers B, and the third is
// skipped because A is already in handled.
void OpeningPacksMenu::OpenCollectiblesMenu() {
  CollectiblesManager::Instance->ReleasePackButtons();
  std::vector<const CardSet*> handled;
  for (Card* card : newCardsList) {
    if (std::ranges::find(handled, card->Set) != handled.end()) continue;
    handled.push_back(card->Set);
    std::vector<Card*> ofSet;
    std::ranges::copy_if(newCardsList, std::back_inserter(ofSet),
                         [card](const Card* other) { return other->Set == card->Set; });
    card->Set->RegisterNewCardsList(ofSet);
  }
  // Comes after the registration, so that the sets already have their new cards when the album
  // opens.
  CollectiblesMenu::Instance->OpenCollectiblesWindow();
}
