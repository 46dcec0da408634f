/*
 * Draws the clicker event's popups and small displays: the reward list, the round's chest, the
 * titles, the final rewards, the tool counter and the flight of a won reward. They read the
 * progress and the round's rewards from ClickerGameManager, and the reward list takes its amounts
 * from the downloaded tables. Several refresh on the manager's events and subscribe in Start, so
 * the manager's Instance must be set by then. Control goes back to the manager when the reward
 * list is closed after its last round, which raises EventCompleted.
 */
#include "events/clicker/clicker_screens.h"

#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "events/clicker/clicker_board.h"
#include "events/clicker/clicker_game_manager.h"
#include "events/events_manager.h"
#include "events/progress/send_event_data.h"
#include "events/round_tables.h"
#include "shell/audio/sfx_storage.h"
#include "shell/localization/localization_manager.h"

#include <fmt/format.h>

namespace {
const engine::Registration<ClickerGameRewardPUP> kRewardPopup("ClickerGameRewardPUP",
                                                              {{"CloseRewardPUP",
                                                                &ClickerGameRewardPUP::CloseRewardPUP}});
const engine::Registration<EventRoundCompletePUP> kRoundComplete("EventRoundCompletePUP");
const engine::Registration<EventRoundTitleUI> kTitle("EventRoundTitleUI");
const engine::Registration<EventFinalUI> kFinal("EventFinalUI");
const engine::Registration<MagnifyingUI> kCounter("MagnifyingUI");
const engine::Registration<EventRewardAnimation> kFlyIn("EventRewardAnimation");

constexpr float kUnlockStep = 0.5F;
constexpr float kPushStep = 0.1F, kPushFlight = 0.5F, kPushShown = 2;
// The second delay runs from the opening of the chest, so the sparkle comes 1.6 seconds after the
// start.
constexpr float kChestDelay = 1.1F, kSparkleDelay = 0.5F;
constexpr float kFlightSeconds = 0.6F;

ClickerGameManager& Manager() { return *ClickerGameManager::Instance; }

/// A translated sentence with its number put in.
std::string Numbered(const std::string& key, int number) {
  // The translated text is known only at run time, hence fmt::runtime. A translation with a
  // malformed placeholder makes fmt throw.
  return fmt::format(fmt::runtime(Translate(key)), number);
}

/// Writes the amounts of `rewards` into `labels`, as far as both go.
template <class Rewards>
void WriteAmounts(const engine::Fields<ui::Text>& labels, const Rewards& rewards, const char* prefix = "") {
  for (std::size_t i = 0; i < labels.size() && i < rewards.size(); ++i) {
    labels[i]->SetText(prefix + std::to_string(rewards[i].amount));
  }
}
}  // namespace

void ClickerGameRewardPUP::FillTexts() {
  const auto& table = DownloadEventData::RoundRewards();
  count = int(detectiveRewardItem.size());
  for (int i = 0; i < count; ++i) {
    ClickerGameEventRewardItem& row = *detectiveRewardItem[i];
    row.SetIndex(i + 1);
    // Rows beyond the table still get their number, but no amounts.
    if (i >= std::ssize(table)) continue;
    for (int k = 0; k < std::ssize(table[i].Reward); ++k) row.CurrencyText(table[i].Reward[k].amount, k);
  }
  WriteAmounts(finalRewards, DownloadEventData::FinalRewards());
  textsFilled = true;
}

void ClickerGameRewardPUP::ListRewardItem(int round, bool push) {
  if (!textsFilled) FillTexts();
  // Round 0 stands for the round in the progress. Any other value is used as given.
  currentRound = round == 0 ? Manager().Progress().round : round;
  // Only rows that have both a widget and a table entry are listed. CloseRewardPUP compares
  // against this count too.
  count = std::min<int>(int(detectiveRewardItem.size()), int(DownloadEventData::RoundRewards().size()));
  // An explicit round skips this branch, so it is listed row by row even when the event is
  // complete.
  if (Manager().eventIsComplete && round == 0) {
    bottomHolder->HideImmediate();
    topHolder->HideImmediate();
    for (int i = 0; i < count; ++i) detectiveRewardItem[i]->ClaimAll();
    return;
  }
  topHolder->ShowImmediate();
  bottomHolder->ShowImmediate();
  chainImages->ShowImmediate();
  shine->HideImmediate();
  // Rows count from 0. With currentRound 2, rows 0 and 1 are claimed, row 2 is current and the
  // rest are locked. When currentRound equals count, every row is claimed and none is current.
  for (int i = 0; i < count; ++i) {
    ClickerGameEventRewardItem& row = *detectiveRewardItem[i];
    if (i == currentRound) {
      row.CurrentReward(currentRound, push);
    } else if (i < currentRound) {
      row.ClaimedReward(i, currentRound, push);
    } else {
      row.LockReward();
    }
  }
}

void ClickerGameRewardPUP::CloseRewardPUP() {
  ui::MenuManager::Instance->ClosePopup();
  // Reached when the list showed all rounds as done. The round is zeroed before the event is
  // raised, so closing again without a new listing does not raise it twice. An empty table raises
  // nothing.
  if (currentRound >= count && count > 0) {
    currentRound = 0;
    Manager().EventCompleted.Raise();
  }
}

void ClickerGameRewardPUP::EventCompleteAnimation() { unlocking = Run(Unlocking()); }

engine::Sequence ClickerGameRewardPUP::Unlocking() {
  notClickPanel->SetActive(true);
  co_await Wait(kUnlockStep);
  shine->Show();
  co_await Wait(kUnlockStep);
  chainImages->Hide();
  // Runs as a sequence of its own, so the click barrier goes away after one second while the icons
  // are still flying.
  rewardImagePush = Run(RewardImagePush());
  shine->Hide();
  notClickPanel->SetActive(false);
}

// Sends the icons off in pairs, as many as the shorter list allows, each pair 0.1 seconds after
// the last. With 5 pairs the last leaves at 0.4 seconds, and all are put back 2 seconds later,
// well after its flight of 0.5.
engine::Sequence ClickerGameRewardPUP::RewardImagePush() {
  const std::size_t flights = std::min(coins.size(), flowers.size());
  for (std::size_t i = 0; i < flights; ++i) {
    if (i > 0) co_await Wait(kPushStep);
    for (Node* icon : {&*flowers[i], &*coins[i]}) {
      icon->SetActive(true);
      engine::Tween::Move(*icon, target->Position(), kPushFlight);
    }
  }
  co_await Wait(kPushShown);
  for (std::size_t i = 0; i < flights; ++i) {
    HideObject(*flowers[i], *startPosFlowers);
    HideObject(*coins[i], *startPosCoin);
  }
}

void ClickerGameRewardPUP::HideObject(Node& obj, const Node& startPos) {
  // The tween is stopped first, as a running one could move the icon away from its start position
  // again.
  engine::Tween::StopAll(obj);
  obj.SetActive(false);
  obj.SetPosition(startPos.Position());
}

void EventRoundCompletePUP::Start() {
  ClickerGameManager::Instance->CollectButtonPressed.Subscribe(this, &EventRoundCompletePUP::ChestClose);
}

void EventRoundCompletePUP::RoundLevel(int currentRound) {
  // In a completed event the rounds before the last show as claimed, with no chest to open. The
  // last round still takes the other branch and shows its rewards.
  if (Manager().eventIsComplete && currentRound < Manager().maxRound) {
    rewardsPanel->HideImmediate();
    claimedTXTElement->ShowImmediate();
    collectButtonTXT->SetLabel("Continue");
  } else {
    rewardsPanel->ShowImmediate();
    claimedTXTElement->HideImmediate();
    collectButtonTXT->SetLabel("Collect");
    opening = Run(OpenChest());
  }
  roundText->SetText(Numbered("Round {0} Complete", currentRound));
  // Uses the manager's copy of the finished round, because roundData may already hold the next
  // one.
  WriteAmounts(rewardText, Manager().roundRewards, "x");
}

engine::Sequence EventRoundCompletePUP::OpenChest() {
  const EventContentAsset* content = Quorin::Event::EventsManager::Instance->CalledContent().get();
  // The chest is closed first, since it may still show the open picture from an earlier round.
  // Without content or a picture it keeps what it shows, and the timing stays the same.
  if (content) {
    if (const engine::Picture closed = content->Sprite("chestClose")) chest->SetPicture(closed);
  }
  sparkle->HideImmediate();
  co_await Wait(kChestDelay);
  if (content) {
    if (const engine::Picture open = content->Sprite("chestOpen")) chest->SetPicture(open);
  }
  co_await Wait(kSparkleDelay);
  sparkle->Show();
}

void EventRoundCompletePUP::ChestClose() {
  opening = {};
  sparkle->Hide();
}

void EventRoundTitleUI::Start() {
  // The first data also sets the heading. Later rounds only refresh the number and the amounts.
  Manager().RoundRewardDataFetched.Subscribe(this, &EventRoundTitleUI::SetFirstLoad);
  Manager().RoundCompleted.Subscribe(this, &EventRoundTitleUI::SetRoundLevel);
}

void EventRoundTitleUI::SetFirstLoad() {
  descriptionText->SetLabel("Round Rewards");
  SetRoundLevel();
}

void EventRoundTitleUI::SetRoundLevel() {
  // The stored round counts from 0, so round 0 reads as level 1.
  titleText->SetText(Numbered("LEVEL {0}", Manager().Progress().round + 1));
  WriteAmounts(rewardText, Manager().roundData.roundRewards);
}

void EventFinalUI::Start() { Manager().RoundRewardDataFetched.Subscribe(this, &EventFinalUI::GetData); }

void EventFinalUI::GetData() {
  const std::vector<FinalReward>& rewards = Manager().roundData.finalRewards;
  for (int k = 0; k < std::ssize(rewards); ++k) EventFinal(rewards[k].amount, "FINAL REWARD", k);
}

void EventFinalUI::EventFinal(int reward, const std::string& title, int index) {
  titleText->SetLabel(title);
  // Rewards without a label of their own are skipped, so the table may be longer than the labels.
  if (index >= 0 && index < rewardText.Count()) rewardText[index]->SetNumber(reward);
}

void MagnifyingUI::Start() {
  // The counter follows two signals: the one from SendEventData, and the manager's when the
  // progress has loaded.
  SendEventData::UiTriggered.Subscribe(this, &MagnifyingUI::SetMagniText);
  Manager().UserProgressLoaded.Subscribe(this, &MagnifyingUI::SetMagniText);
}

void MagnifyingUI::MagniText() { magniText->SetNumber(Manager().Progress().tool); }

// Coins, flowers and keys have pictures of their own, and everything else is looked up as a
// power-up. "GiftBox" becomes "powerups/giftBox", and an unknown name ends as
// "powerups/singleDaub", because RewardKindOf gives 0 for it.
engine::Picture EventRewardAnimation::RewardPicture(const std::string& rewardType) {
  if (rewardType == "Coin") return engine::Picture::Named("kit/coin");
  if (rewardType == "Flowers") return engine::Picture::Named("kit/flower");
  if (rewardType == "Key") {
    const EventContentAsset* content = Quorin::Event::EventsManager::Instance->CalledContent().get();
    const engine::Picture key = content ? content->Sprite("key") : engine::Picture();
    // Event content may lack a key picture; the lock from the kit then stands in.
    return key ? key : engine::Picture::Named("kit/lock");
  }
  const int kind = RewardKindOf(rewardType);
  std::string name = RewardName(kind);
  // The cast matters because std::tolower is undefined for negative char values.
  name.front() = char(std::tolower(static_cast<unsigned char>(name.front())));
  return engine::Picture::Named("powerups/" + name);
}

void EventRewardAnimation::OnItemColleted(const PawTile& tile) {
  const bool key = tile.rewardType == "Key";
  const engine::Sound& sound = key ? *keySfx : *rewardSfx;
  if (sound && SFXStorage::Instance) SFXStorage::Instance->PlayCustomSFX(sound);
  // Each collected tile gets its own clone, so several rewards can fly at once and the template
  // stays unchanged.
  Node& flying = flyer->Clone(GetNode());
  flying.SetActive(true);
  if (ui::Image* image = flying.Get<ui::Image>()) image->SetPicture(RewardPicture(tile.rewardType));
  // Without a board the tile size falls back to 80.
  const float edge = ClickerGameBoard::Instance ? ClickerGameBoard::Instance->tileSize : 80;
  flying.SetSize(key ? engine::Vec2(edge / 1.2F, edge) : engine::Vec2(edge / 1.2F));
  flying.SetPosition(tile.GetNode().Position());
  engine::Tween::Move(flying, target->Position(), kFlightSeconds);
  engine::Tween::Scale(flying, 0.4F, kFlightSeconds);
  // Uses the same time as both tweens, so the clone is removed as its flight ends and clones do
  // not pile up.
  Invoke(kFlightSeconds, [&flying] { flying.Destroy(); });
}
