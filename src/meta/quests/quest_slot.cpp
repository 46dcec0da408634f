/*
 * Shows one quest as a row and passes its claim on to the manager. Initialize binds the row to a
 * quest and must run before progress updates, which compare against the required amount it stores.
 * The row then moves from showing the reward, to the claim button, to the claimed mark.
 */
#include "meta/quests/quest_slot.h"

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/enum_name.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/quests/quest.h"
#include "meta/quests/quests_manager.h"
#include "shell/localization/localization_manager.h"

namespace {

// Binds the action name to the method, so the name must stay in step with whatever refers to it.
const engine::Registration<QuestSlot> kRegistration("QuestSlot", {{"ClaimReward", &QuestSlot::ClaimReward}});

}  // namespace

// Can be called again to bind another quest. The row comes up unclaimed whatever the quest's
// state, until SetAsClaimed is called.
void QuestSlot::Initialize(Quest& quest) {
  initialized = true;
  myQuest = &quest;
  iconIMG->SetPicture(*quest.Icon);
  ShowTexts();
  // Subscribes once per row, however often it is initialized; the handler reads the current quest.
  if (!listening) {
    LocalizationManager::Instance->OnLanguageChanged.Subscribe(this, &QuestSlot::ShowTexts);
    listening = true;
  }
  rewardIconIMG->SetPicture(*quest.RewardIcon);
  claimRewardIconIMG->SetPicture(*quest.RewardIcon);
  rewardAmountTXT->SetNumber(quest.RewardAmount);
  claimRewardAmountTXT->SetNumber(quest.RewardAmount);
  // Must precede ShowProgress, which reads the stored amount.
  requiredAmount = quest.RequiredAmount;
  ShowProgress(quest.CurrentAmount);
  const bool reached = quest.CurrentAmount >= quest.RequiredAmount;
  rewardObject->SetActive(!reached);
  claimButton->SetActive(reached);
  claimedUIEG->HideImmediate();
}

void QuestSlot::ShowTexts() {
  if (!myQuest) return;
  titleTXT->SetText(myQuest->Title());
  descriptionTXT->SetText(myQuest->Description());
  rewardNameTXT->SetText(LocalizationManager::Instance->GetTextTranslation(
      EnumName<SessionRewardTypes::EventItems>(*myQuest->RewardType), *rewardNameTXT));
}

void QuestSlot::UpdateProgress(int currentAmount) {
  ShowProgress(currentAmount);
  // Reaching the amount exactly is enough. Below it the button and reward stay as they are.
  if (currentAmount < requiredAmount) return;
  // The button shows the reward itself, in the place of its label.
  claimButton->SetActive(true);
  rewardObject->SetActive(false);
}

void QuestSlot::ShowProgress(int currentAmount) {
  progressTXT->SetText(std::to_string(currentAmount) + "/" + std::to_string(requiredAmount));
  // The cast avoids integer division: 3 of 10 fills 0.3 instead of 0. A quest that requires
  // nothing shows a full bar.
  progressBar->SetFillAmount(requiredAmount > 0 ? static_cast<float>(currentAmount) / requiredAmount : 1.0F);
}

void QuestSlot::SetAsClaimed() {
  claimedUIEG->Show();
  claimButton->SetActive(false);
  rewardObject->SetActive(false);
}

void QuestSlot::ClaimReward() {
  // Does nothing until both quest and manager are set, and a quest already claimed isn't passed on
  // again.
  if (!myQuest || !myManager || myQuest->IsClaimed()) return;
  // The button is hidden before the manager is called.
  SetAsClaimed();
  myManager->ClaimQuestReward(*myQuest);
}

void QuestSlot::ChangeVisibility(bool visible, bool immediate) {
  if (immediate) {
    visible ? myUIEG->ShowImmediate() : myUIEG->HideImmediate();
  } else {
    visible ? myUIEG->Show() : myUIEG->Hide();
  }
}

void QuestSlot::PlaceOnRect(Node& rt) {
  Node& row = GetNode();
  if (row.Parent() != &rt) row.SetParent(rt, /*keepPlace=*/false);
  // Resets the placement even when the parent is unchanged.
  row.SetPlacement({});
}

engine::Ref<ui::Image> QuestSlot::GetRewardIconImage() const { return rewardIconIMG; }

void QuestSlot::SetManager(QuestsManager& manager) { myManager = &manager; }
