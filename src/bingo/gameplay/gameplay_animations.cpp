/*
 * Plays the effects that rise from a slot after a daub or a pickup. Each handler takes a flyer
 * from a pool, sets it on the slot with PlaceOnSlot, fills in its text or picture and runs an
 * animation from AnimationStorage on it. Pickups also need a destination, which DestinationOf
 * chooses by item type. When the session is cleared, the flyers are switched off.
 */
#include "bingo/gameplay/gameplay_animations.h"

#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_slot.h"
#include "bingo/loot/loot_animation_pool.h"
#include "bingo/round/bingo_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/motion/animation_storage.h"

namespace {

const engine::Registration<GameplayAnimations> kRegistration("GameplayAnimations");

LootAnimationData& PlaceOnSlot(LootAnimationPool& pool, const BingoCard& card, int slotIndex) {
  LootAnimationData& flyer = pool.GetOne();
  // A sequence left over from the flyer's last use would go on animating it during the new one, so
  // it is stopped before anything is set.
  flyer.StopAllSequences();
  flyer.SetActive(true);
  flyer.Parent->SetPosition(card.GetSlot(slotIndex).GetNode().Position());
  return flyer;
}

}  // namespace

GameplayAnimations::GameplayAnimations() = default;

void GameplayAnimations::Start() {
  BingoManager::Instance->DaubMade.Subscribe(this, &GameplayAnimations::OnDaubMade);
  Round::Any().ItemCollected.Subscribe(this, &GameplayAnimations::OnItemCollected);
  Round::Any().SessionCleared.Subscribe(this, [this] {
    // The search covers this component's own children, so a pool whose flyers lie elsewhere would
    // not be cleared here.
    for (const auto& flyer : GetNode().GetAllInChildren<LootAnimationData>()) flyer->SetActive(false);
  });
}

void GameplayAnimations::OnDaubMade(BingoCard& card, int slotIndex, bool reward) {
  // Daubs made without a reward show no experience.
  if (!reward) return;
  LootAnimationData& flyer = PlaceOnSlot(*daubXPAnimPool, card, slotIndex);
  // The amount comes from the room of the card's own round; a daubXP of 5 reads "+5".
  flyer.Text->SetText("+" + std::to_string(card.GetRound().GetCurrentRoomProperties().daubXP));
  flyer.PS->Play();
  // The sequence runs on the flyer itself, which lets StopAllSequences in PlaceOnSlot end it at
  // the next use.
  flyer.Run(AnimationStorage::ScaleToNormalAndHideFade(flyer.Parent, flyer.Text, daubXPAnimCurve));
}

void GameplayAnimations::OnItemCollected(const LootItemData& item, BingoCard& card, int slotIndex,
                                         int count) {
  const Ref<Node> destination = DestinationOf(item);
  // Checked before a flyer is taken, so loot without a destination leaves the pool untouched.
  if (!destination) return;
  LootAnimationData& flyer = PlaceOnSlot(*lootAnimPool, card, slotIndex);
  flyer.Icon->SetPicture(item.icon);
  flyer.Run(AnimationStorage::ItemWithGlowAndText(flyer.Parent, flyer.Icon->GetNode(), destination,
                                                  flyer.TextUIE, flyer.GlowUIE, flyer.PS, daubXPAnimCurve,
                                                  coinRotationAnimCurve, flyer.Text, count));
}

engine::Ref<engine::Node> GameplayAnimations::DestinationOf(const LootItemData& item) const {
  switch (item.itemType) {
    case LootItemType::Coins:
      return coinDestination;
    case LootItemType::GiftBox:
      return giftBoxDestination;
    case LootItemType::HOGObject:
      return hogObjectDestination;
    case LootItemType::Mission:
    // Event items fly to the same counter as mission items.
    case LootItemType::EventItem:
      return missionItemDestination;
    // An instant bingo has no counter to fly to, and leaves the switch for the null result.
    case LootItemType::InstantBingo:
      break;
  }
  return nullptr;
}
