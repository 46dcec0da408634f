/*
 * Draws one cell and keeps its state through a round. Initialize gives it a number and clears the
 * old marks, the Show and Mark methods lay daubs, hints and loot on top, and ClearData takes these
 * off again. The daubed and hinted flags are separate from the visuals, so SetDaubVisual can
 * change the look without daubing. Delayed reveals and the shake are sequences kept in handles, so
 * that a reset can stop them.
 */
#include "bingo/cards/card_slot.h"

#include <cmath>
#include <numbers>

#include "engine/effects/particle_system.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"

namespace {

const engine::Registration<CardSlot> kRegistration("CardSlot");

constexpr float kShakeSeconds = 0.4F;
constexpr float kShakeReach = 9;
constexpr float kShakeSwings = 6;

}  // namespace

CardSlot::CardSlot() = default;

void CardSlot::Initialize(int slotNumber) {
  number = slotNumber;
  numberTXT->SetNumber(number);
  daubedNumberTXT->SetNumber(number);
  // The shake has to stop before the colour and shift are reset, since a further step of it would
  // change both again.
  shaking.Stop();
  numberTXT->SetColor(numberNormalColor);
  numberTXT->GetNode().EditPose().shift = {};
  ShowDaubedNumber(false);
  daubUIE->HideImmediate();
  hintUIE->HideImmediate();
  myBTN->SetInteractable(true);
}

void CardSlot::ClearData() {
  // Loot that was not picked up goes the same way as collected loot, pending reveal included.
  ItemCollected();
  bingoReveal.Stop();
  bingoDaubUI->HideImmediate();
  bingoCell->SetActive(false);
  intantBingoParticles->SetActive(false);
  daubed = hinted = false;
}

void CardSlot::ShowDaub(bool specialDaub) {
  daubed = true;
  SetDaubVisual(true);
  // SetDaubVisual has just set the flat picture, so the special one must come after it or be
  // overwritten.
  if (specialDaub) daubIMG->SetPicture(PlayerManager::Instance->GetCurSelectedDauber());
  // The hinted flag stays raised until ClearData.
  hintUIE->Hide();
  myBTN->SetInteractable(false);
}

void CardSlot::SetDaubVisual(bool visible) {
  daubIMG->SetPicture(PlayerManager::Instance->GetCurSelectedFlatDauber());
  daubUIE->ChangeVisibility(visible);
  ShowDaubedNumber(visible);
}

void CardSlot::ShowDaubedNumber(bool onMark) {
  numberTXT->SetActive(!onMark);
  daubedNumberTXT->SetActive(onMark);
}

void CardSlot::ShowHint() {
  if (daubed) return;
  hinted = true;
  hintUIE->Show();
}

void CardSlot::PlayWrongAnimation() { shaking = Run(Shake()); }

engine::Sequence CardSlot::Shake() {
  co_await engine::Animate(kShakeSeconds, [this](float t) {
    // Six half-swings that fade out: at t = 1/12 the sine is 1 and the shift is 9 * 11/12 = 8.25,
    // while at t = 1 the number is back in place.
    const float swing = std::sin(t * kShakeSwings * std::numbers::pi_v<float>);
    numberTXT->GetNode().EditPose().shift = {swing * kShakeReach * (1 - t), 0};
    numberTXT->SetColor(t < 1 ? *numberWrongColor : *numberNormalColor);
  });
}

void CardSlot::MarkAsBingo(float delay) {
  bingoCell->SetActive(true);
  ShowBingoDaub(delay);
}

void CardSlot::ShowBingoDaub(float startAfter) {
  bingoDaubIMG->SetPicture(PlayerManager::Instance->GetCurSelectedWinningDauber());
  bingoReveal = Invoke(startAfter, [this] {
    daubUIE->Hide();
    bingoDaubUI->Show();
  });
}

void CardSlot::EnableInstantBingoEffects() { intantBingoParticles->SetActive(true); }

void CardSlot::SetLootItem(const LootItemData& item, float showGraphicAfter) {
  myItem = item;
  myItemIcon->SetPicture(item.icon);
  if (spawnedAnimatedLootItem) spawnedAnimatedLootItem->Destroy();
  // The animated object stands in when there is no icon, and hangs under the icon's node.
  if (!item.icon && item.animatedObject) {
    spawnedAnimatedLootItem = item.animatedObject->Clone(myItemIcon->GetNode());
    spawnedAnimatedLootItem->SetPlacement({});
  }
  lootReveal = Invoke(showGraphicAfter, [this] {
    ShowLootCell(true);
    myItemIconUIE->Show();
  });
}

void CardSlot::ShowLootCell(bool shown) {
  lootCell->SetActive(shown);
  numberTXT->GetNode().SetParent(shown ? *numberBesideLoot : *numberPlace, /*keepPlace=*/false);
}

void CardSlot::ItemCollected() {
  myItem = {};
  lootReveal.Stop();
  myItemIconUIE->HideImmediate();
  ShowLootCell(false);
  if (spawnedAnimatedLootItem) spawnedAnimatedLootItem->Destroy();
}
