/*
 * Draws one mission item and moves it towards the amount that the manager holds. Initialize ties
 * the row to an index and sets the widgets at once; IncreaseProgress later runs the counting text
 * and the filling icon from what is shown to the new amount. A fill that ends on a finished item
 * starts the pulse, which tells MissionsManager when it is over.
 */
#include "meta/missions/mission_item_slot.h"

#include "engine/loading/registration.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/missions/missions_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/motion/animation_storage.h"

namespace {

const engine::Registration<MissionItemSlot> kRegistration("MissionItemSlot");

constexpr float kCountSeconds = 0.5F;
constexpr float kFillSeconds = 0.35F;
constexpr float kPulseSeconds = 0.15F;

}  // namespace

float MissionItemSlot::Fill(int current) const {
  // 3 of 12 fills a quarter. A requirement of 0 counts as full, which also avoids dividing by
  // zero.
  return requiredAmount > 0 ? static_cast<float>(current) / static_cast<float>(requiredAmount) : 1.0F;
}

const MissionItem* MissionItemSlot::Item() const {
  const std::vector<MissionItem>& items = MissionsManager::Instance->GetMissionItems();
  // Gives null before set-up, or when refilled items no longer reach this index. MissionData
  // throws in the same cases, as it uses at().
  return myMission >= 0 && myMission < std::ssize(items) ? &items[myMission] : nullptr;
}

const MissionItem& MissionItemSlot::MissionData() const {
  return MissionsManager::Instance->GetMissionItems().at(myMission);
}

void MissionItemSlot::Initialize(MissionItem& mission, int id) {
  myMission = id;
  mission.Id = id;
  iconIMG->SetPicture(mission.Icon);
  fillerIconIMG->SetPicture(mission.Icon);
  requiredAmount = mission.RequiredAmount;
  currentAmount = mission.CurrentAmount;
  // Initialize may run again for a new mission, so the flag keeps the row from subscribing twice.
  if (!listening) {
    LocalizationManager::Instance->OnLanguageChanged.Subscribe(this, &MissionItemSlot::ShowName);
    listening = true;
  }
  if (mission.RequiredAmount == mission.CurrentAmount) {
    // Written into the item itself, because ShowName and Filling read it from there later.
    mission.Finished = true;
    ItemCompleted();
  } else {
    missionItemNameTXT->SetText(Translate(mission.MissionItemName));
    itemCompletedBackgroundIMG->SetActive(false);
    itemBackgroundIMG->SetActive(true);
    mission.Finished = false;
  }
  fillerIconIMG->SetFillAmount(Fill(currentAmount));
  collectAmountTXT->SetText(std::to_string(currentAmount) + "/" + std::to_string(requiredAmount));
  GetNode().SetScale(1);
  initialized = true;
}

void MissionItemSlot::ShowName() {
  if (const MissionItem* item = Item())
    missionItemNameTXT->SetText(Translate(item->Finished ? "COMPLETE" : item->MissionItemName));
}

void MissionItemSlot::ItemCompleted() {
  missionItemNameTXT->SetText(Translate("COMPLETE"));
  itemCompletedBackgroundIMG->SetActive(true);
  itemBackgroundIMG->SetActive(false);
}

void MissionItemSlot::IncreaseProgress(int /*amount*/) {
  const MissionItem* item = Item();
  if (!item) return;
  counting = Run(AnimationStorage::IncreaseTextNumbersWithStatitcText(
      0, collectAmountTXT, "/" + std::to_string(requiredAmount), currentAmount, item->CurrentAmount,
      kCountSeconds));
  // Changed only after the count has been given the old amount as its start. The fill below needs
  // the new one: going from 4 to 7 of 10, the text counts up from 4 and the icon heads for 0.7.
  currentAmount = item->CurrentAmount;
  IncreaseFillerIcon();
}

void MissionItemSlot::IncreaseFillerIcon() {
  // Starts from what the icon shows now, so a fill that follows an unfinished one goes on without
  // a jump.
  filling = Run(Filling(fillerIconIMG->FillAmount(), Fill(currentAmount)));
}

engine::Sequence MissionItemSlot::Filling(float from, float to) {
  co_await engine::Animate(
      kFillSeconds, [this, from, to](float t) { fillerIconIMG->SetFillAmount(from + (to - from) * t); });
  fillerIconIMG->SetFillAmount(to);
  // The item is looked up again after the wait, since the list may have changed meanwhile. Scale 0
  // shrinks the row to nothing and back.
  if (const MissionItem* item = Item(); item && item->Finished) PlayCollectedEffect(0, true, true);
}

void MissionItemSlot::PlayCollectedEffect(float targetScale, bool itemDone, bool signal) {
  playingEffectEnum = Run(Pulsing(targetScale, itemDone, signal));
}

engine::Sequence MissionItemSlot::Pulsing(float targetScale, bool itemDone, bool signal) {
  Node& row = GetNode();
  co_await engine::Animate(kPulseSeconds,
                           [&row, targetScale](float t) { row.SetScale(1 + (targetScale - 1) * t); });
  // Changes the look at the turning point, so with a target scale of 0 the swap happens while the
  // row is at its smallest.
  if (itemDone) ItemCompleted();
  co_await engine::Animate(
      kPulseSeconds, [&row, targetScale](float t) { row.SetScale(targetScale + (1 - targetScale) * t); });
  row.SetScale(1);
  if (signal) MissionsManager::Instance->MissionItemAnimComplete();
}
