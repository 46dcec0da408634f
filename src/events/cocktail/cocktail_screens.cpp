/*
 * Draws the cocktail event's texts, popups and reward animations from the state that
 * `CocktailEventManager` holds, without changing the progress. The components subscribe to the
 * manager's events in `Start`: a laid-out round rewrites the texts and ladder rows, a pour
 * refreshes the level, and a collect shuts the gift box. Timed effects run as sequences whose
 * handles are kept in members. `Manager()` dereferences an instance set in the manager's `Awake`,
 * so nothing here may call it before that.
 */
#include "events/cocktail/cocktail_screens.h"

#include <fmt/format.h>

#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/cocktail/cocktail_blender.h"
#include "events/cocktail/cocktail_event_manager.h"
#include "events/round_tables.h"
#include "events/shared/reward_ladder_row.h"
#include "shell/foundations/debugger.h"
#include "shell/localization/localization_manager.h"

using engine::Ease;
using engine::Tween;

namespace {

const engine::Registration<CocktailEventUI> kEventUI("CocktailEventUI");
const engine::Registration<CocktailGameRoundComplete> kRoundComplete("CocktailGameRoundComplete");
const engine::Registration<CocktailGameRewardPUP> kRewardPUP("CocktailGameRewardPUP",
                                                             {{"CloseRewardPUP",
                                                               &CocktailGameRewardPUP::CloseRewardPUP}});
const engine::Registration<CocktailItemRewardAnim> kRewardAnim("CocktailItemRewardAnim");

constexpr float kGiftWait = 1.1F;
constexpr float kGiftOpenWait = 0.1F;
constexpr float kGiftPop = 1.15F;
constexpr float kUnlockWait = 0.5F;
constexpr float kFlyGap = 0.15F;
constexpr int kFlyingIcons = 4;

CocktailEventManager& Manager() { return *CocktailEventManager::Instance; }

// Rounds are stored from 0 and shown from 1, so round 0 reads as level 1. The trailing space
// belongs to the translation key.
std::string LevelText(int round) { return Translate("LEVEL ") + std::to_string(round + 1); }

}  // namespace

void CocktailEventUI::Start() {
  Manager().OnInitEvent.Subscribe(this, [this] {
    GetData();
    SetFirstLoad();
  });
  Manager().OnCheckRoundComplete.Subscribe(this, &CocktailEventUI::SetRoundLevel);
}

void CocktailEventUI::GetData() {
  const std::vector<FinalReward>& finals = Manager().cocktailEventRoundData.finalRewards;
  // Stops at the shorter of the two lists, so surplus rewards are dropped and surplus texts keep
  // what they showed.
  for (size_t k = 0; k < finals.size() && k < finalRewardText.size(); ++k)
    EventFinal(finals[k].amount, "FINAL REWARD", static_cast<int>(k));
}

void CocktailEventUI::EventFinal(int reward, const std::string& title, int index) {
  if (index >= 0 && index < static_cast<int>(finalRewardText.size()))
    finalRewardText[static_cast<size_t>(index)]->SetNumber(reward);
  finalRewardTitleText->SetLabel(title);
}

void CocktailEventUI::SetFirstLoad() {
  descriptionText->SetLabel("Round Rewards");
  SetRoundLevel(false);
}

// Ignores the flag and rebuilds the texts from the manager's current state, so it serves both a
// new round and every pour, and repeated calls do no harm.
void CocktailEventUI::SetRoundLevel(bool /*isRoundup*/) {
  titleText->SetText(LevelText(Manager().userEventProgress.currentRound));
  const std::vector<RoundRewards>& rewards = Manager().cocktailEventRoundData.roundRewards;
  for (size_t j = 0; j < rewards.size() && j < rewardText.size(); ++j)
    rewardText[j]->SetNumber(rewards[j].amount);
}

void CocktailGameRoundComplete::Start() {
  Manager().CollectButtonPressed.Subscribe(this, &CocktailGameRoundComplete::ChestClose);
}

void CocktailGameRoundComplete::RoundLevel(int currentRound) {
  opening = Run(OpenGiftBox());
  // `currentRound` already counts from 1 here, unlike the field of that name in the progress. The
  // pattern is known only after translation, hence `fmt::runtime`; a translation must stay a valid
  // fmt pattern using no argument but {0}, or formatting throws.
  roundText->SetText(fmt::format(fmt::runtime(Translate("Round {0} Complete")), currentRound));
  const std::vector<RoundRewards>& rewards = Manager().cocktailEventRoundData.roundRewards;
  for (size_t j = 0; j < rewards.size() && j < rewardText.size(); ++j)
    rewardText[j]->SetText("x" + std::to_string(rewards[j].amount));
}

// The box stays closed for 1.1 s, then opens at 1.15 times its size and settles to 1 over 0.3 s.
// The shine appears 0.1 s after the opening, while the box is still settling.
engine::Sequence CocktailGameRoundComplete::OpenGiftBox() {
  giftBox->SetPicture(*closedPicture);
  shine->SetActive(false);
  co_await Wait(kGiftWait);
  giftBox->SetPicture(*openPicture);
  giftBox->GetNode().SetScale(kGiftPop);
  Tween::Scale(giftBox->GetNode(), 1, kGiftOpenWait * 3, Ease::OutBack);
  co_await Wait(kGiftOpenWait);
  shine->SetActive(true);
}

void CocktailGameRoundComplete::ChestClose() {
  // Reset before the closed box is drawn, since a sequence still in one of its waits would bring
  // back the open picture or the shine.
  opening = {};
  giftBox->SetPicture(*closedPicture);
  shine->SetActive(false);
}

void CocktailGameRewardPUP::Start() {
  closeBtn->onClick.Subscribe(this, &CocktailGameRewardPUP::CloseRewardPUP);
  Manager().OnInitEvent.Subscribe(this, &CocktailGameRewardPUP::WriteRows);
  // Written at once as well, because the first round may have been laid out before this
  // subscription existed.
  WriteRows();
}

void CocktailGameRewardPUP::WriteRows() {
  const std::vector<CocktailRoundDB>& rounds = DownloadEventData::CocktailRoundRewards();
  // The current round's reward count caps the amounts in every row: if it is 2, a round with 3
  // rewards shows its first two.
  rewardsCount = static_cast<int>(Manager().cocktailEventRoundData.roundRewards.size());
  for (size_t i = 0; i < rewardItem.size(); ++i) {
    ClickerGameEventRewardItem& row = *rewardItem[i];
    // A ladder longer than the event shows only its rounds.
    row.GetNode().SetActive(i < rounds.size());
    // Goes on rather than stopping, so that each remaining row is hidden too.
    if (i >= rounds.size()) continue;
    row.SetIndex(static_cast<int>(i) + 1);
    const std::vector<RoundRewards>& rewards = rounds[i].Reward;
    for (size_t j = 0; j < rewards.size() && static_cast<int>(j) < rewardsCount; ++j)
      row.CurrencyText(rewards[j].amount, static_cast<int>(j));
  }
  const std::vector<FinalReward>& finals = DownloadEventData::CocktailFinalRewards();
  for (size_t k = 0; k < finals.size() && k < finalRewards.size(); ++k)
    finalRewards[k]->SetNumber(finals[k].amount);
}

void CocktailGameRewardPUP::ListRewardItem(int round, bool push) {
  // Kept for `CloseRewardPUP`, which compares it with `count` to choose what closing does.
  currentRound = round == 0 ? Manager().userEventProgress.currentRound : round;
  count = static_cast<int>(std::min(rewardItem.size(), DownloadEventData::CocktailRoundRewards().size()));
  // A completed event shows every listed row as claimed and skips the ladder, as the progress's
  // round has wrapped to 0 by then and would mark the wrong row as current.
  if (Manager().eventIsComplete) {
    for (int i = 0; i < count; ++i) {
      rewardItem[static_cast<size_t>(i)]->SetIndex(i + 1);
      rewardItem[static_cast<size_t>(i)]->ClaimAll();
    }
    topHolder->SetActive(false);
    return;
  }
  topHolder->SetActive(true);
  ShowLadder(rewardItem, count, currentRound, push);
}

void CocktailGameRewardPUP::CloseRewardPUP() {
  Quorin::Debugger::Log(fmt::format("Rewards closed at round {} of {}", currentRound, count), "");
  // With 5 rows, closing at round 2 only closes the popup, while closing at round 5 raises
  // `EventCompleted` instead and leaves the popup to its subscribers.
  if (currentRound < count) return ui::MenuManager::Instance->ClosePopup();
  Manager().EventCompleted.Raise();
}

void CocktailGameRewardPUP::StartEventCompleteAnimation() { unlocking = Run(EventCompleteAnimation()); }

engine::Sequence CocktailGameRewardPUP::EventCompleteAnimationa() {
  constexpr float kRelockWait = 1;
  notClickPanel->SetActive(true);
  co_await Wait(kRelockWait);
  Tween::Scale(*lockImage, 1, kUnlockWait, Ease::OutBack);
  co_await Wait(kRelockWait);
  for (const Ref<ui::Element>& chain : chainImages) chain->Show();
  Tween::Scale(*shine, 1, kUnlockWait);
  notClickPanel->SetActive(false);
}

// The lock starts to shrink at 0.5 s and the chains go at 1 s, when it has vanished.
// `notClickPanel` is switched off at that moment too, while the shine still takes another 0.5 s to
// fade out by scale.
engine::Sequence CocktailGameRewardPUP::EventCompleteAnimation() {
  notClickPanel->SetActive(true);
  co_await Wait(kUnlockWait);
  Tween::Scale(*lockImage, 0, kUnlockWait, Ease::InBack);
  co_await Wait(kUnlockWait);
  for (const Ref<ui::Element>& chain : chainImages) chain->Hide();
  Tween::Scale(*shine, 0, kUnlockWait);
  notClickPanel->SetActive(false);
}

void CocktailItemRewardAnim::AddRewardWithAnimation(const CocktailObject& cocktail) {
  // Hands over only the row's `Ref`, because the sequence outlives this call and must not hold on
  // to the `cocktail` reference.
  rewardsAnimationEnum = Run(RewardsAnimation(cocktail.horizontalLayout.Get()));
}

engine::Sequence CocktailItemRewardAnim::RewardsAnimation(Ref<Node> row) {
  co_await engine::NextFrame();
  // Launches up to 4 pairs 0.15 s apart, fewer if either pool is shorter.
  for (size_t i = 0; i < kFlyingIcons && i < coinAnimPool.size() && i < flowerAnimPool.size(); ++i) {
    // Checked again after each wait, as the row may be gone by then.
    if (!row) co_return;
    // The coin answers for its pair, since both icons start together with the same timing. A pair
    // still in flight is skipped, but its gap is waited out.
    if (!coinAnimPool[i]->moving) {
      const engine::Vec2 from = row->Position();
      flowerAnimPool[i]->GoToEvent(row, from + *flowerLift, *powerUpStartAfter, *objDuration);
      coinAnimPool[i]->GoToEvent(row, from + *coinLift, *powerUpStartAfter, *objDuration);
    }
    co_await Wait(kFlyGap);
  }
}
