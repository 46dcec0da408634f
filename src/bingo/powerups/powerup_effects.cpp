/*
 * Turns a fired power-up into its effects on the current round. The doubling kinds set a
 * multiplier on the round and send a trail to their icon, while the daub and loot kinds act on
 * each unlocked card through ApplyToCard, which gives back the slots it chose. Apply then sends
 * trails to those slots on the visible cards only. Daubs wait for as long as a trail flies, so
 * that they land together with it.
 */
#include "bingo/powerups/powerup_effects.h"

#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_slot.h"
#include "bingo/gameplay/cards_navigator.h"
#include "bingo/loot/loot_manager.h"
#include "bingo/loot/slot_draw.h"
#include "bingo/round/round.h"
#include "engine/loading/registration.h"
#include "shell/motion/trail_motion.h"

namespace {

const engine::Registration<PowerupEffects> kRegistration("PowerupEffects");

/// An effect shows when its trail arrives.
constexpr float kTrailSeconds = 1;
constexpr int kMultiplier = 2;

// Hands the trail's flight time over with the item, so that one item turns up in time with its
// trail.
std::vector<int> PlaceLoot(BingoCard& card, LootItemType kind) {
  return LootManager::SpawnItemInCard(card, LootManager::Instance->Item(kind), 1, kTrailSeconds);
}

}  // namespace

PowerupEffects::PowerupEffects() = default;

std::vector<engine::Ref<CardSlot>> PowerupEffects::Apply(PowerUpTypes kind, Node& from) {
  Round& round = Round::Current();
  // The multiplier is set at once, a second before the trail reaches the icon.
  if (kind == PowerUpTypes::DoubleXP) {
    round.SetDaubXPMultiplier(kMultiplier);
    SendTrail(from, *doubleXPIcon);
  } else if (kind == PowerUpTypes::DoublePayout) {
    round.SetPayoutMultiplier(kMultiplier);
    SendTrail(from, *doublePayoutIcon);
  }

  const std::vector<Ref<BingoCard>> visibleCards = CardsNavigator::Instance->GetCurrentVisibleCards();
  std::vector<Ref<CardSlot>> reached;
  for (const Ref<BingoCard>& card : round.GetActiveCards()) {
    if (card->IsLocked()) continue;
    const std::vector<int> slots = ApplyToCard(kind, *card);
    // The effect on this card is already under way here; a card off screen only goes without
    // trails and is left out of the result.
    if (std::ranges::find(visibleCards, card) == visibleCards.end()) continue;
    for (const int slot : slots) SendTrail(from, reached.emplace_back(card->GetSlot(slot))->GetNode());
  }
  return reached;
}

std::vector<int> PowerupEffects::ApplyToCard(PowerUpTypes kind, BingoCard& card) {
  switch (kind) {
    case PowerUpTypes::SingleDaub:
      return DaubLater(card, 1);
    case PowerUpTypes::DoubleDaub:
      return DaubLater(card, 2);
    case PowerUpTypes::TripleDaub:
      return DaubLater(card, 3);
    case PowerUpTypes::GiftBox:
      return PlaceLoot(card, LootItemType::GiftBox);
    case PowerUpTypes::CoinBonus:
      return PlaceLoot(card, LootItemType::Coins);
    case PowerUpTypes::InstantBingo:
      return PlaceLoot(card, LootItemType::InstantBingo);
    // The doubling kinds were dealt with in Apply, and the remaining kinds touch no slot.
    default:
      return {};
  }
}

std::vector<int> PowerupEffects::DaubLater(BingoCard& card, int count) {
  // The slots are chosen now, although they are daubed a second later, because the trails need
  // their destinations at once. The pending daubs are Invokes of this component, which is how
  // Cancel can drop them.
  std::vector<int> slots = DrawSlots(card.GetNotDaubedSlots(), count);
  for (const int slot : slots) {
    Invoke(kTrailSeconds, [target = Ref(card), slot] {
      target->Daub(slot, /*special=*/true, /*trivial=*/false, /*reward=*/false);
    });
  }
  return slots;
}

void PowerupEffects::SendTrail(Node& from, Node& to) {
  trailMotionPool->GetOne().GoToDestination(&from, to, kTrailSeconds, /*explodeOnArrival=*/true);
}
