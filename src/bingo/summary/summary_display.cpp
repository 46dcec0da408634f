/*
 * Retells a payment that has already been made; nothing here credits the player. Prepare must come
 * first: it copies the receipt, clears the totals and sets the bar to the standing before the
 * payment. Retell then plays the rewards one after another, waiting for each step and skipping
 * those the tally has none of. ShowVideoPayout puts the totals at their final values and counts on
 * from the video. Settle puts the cards to rest, for the video and for leaving the screen.
 */
#include "bingo/summary/summary_display.h"

#include "bingo/summary/giftbox_reveal.h"
#include "bingo/summary/reward_card.h"
#include "bingo/summary/round_summary_level_progress.h"
#include "bingo/summary/summary_total.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "player/player_manager.h"
#include "shell/audio/sfx_storage.h"
#include "shell/motion/trail_motion.h"

namespace {

const engine::Registration<SummaryDisplay> kRegistration("SummaryDisplay");

constexpr float kTrailSeconds = 0.5F;
constexpr float kShortPause = 0.5F;
constexpr float kStepSeconds = 1;
constexpr float kGiftboxCountSeconds = 1.2F;

}  // namespace

void SummaryDisplay::Prepare(const RoundReceipt& paidRound) {
  receipt = paidRound;
  const SessionRewards& tally = receipt.tally;
  for (const auto* total : {&xp, &coins, &flowers, &powerups, &hiddenObjects, &cardPacks}) (*total)->Set(0);
  cardPacks->SetActive(receipt.paid.cardPacks > 0);
  bingoCard->SetData(receipt.bingos, " Bingos");
  hogCard->SetData(tally.HOGObjectsCount, " Objects");
  coinsCard->SetData(tally.Coins, " Coins");
  // Most cards start with the plain tally, without multipliers or the contents of gift boxes,
  // which are added as their steps are played.
  daubXPCard->SetData(tally.DaubXP, " XP");
  giftboxCard->SetData(tally.Giftboxes, " Giftbox");
  cocktailEventCard->SetData(tally.EventItems, " Item");
  doubleXPIconUIE->ChangeVisibility(tally.DaubXPMultiplier > 0, true);
  doublePaymentIconUIE->ChangeVisibility(tally.PayoutMultiplier > 0, true);
  const ExperienceGrant& first = receipt.bingoGrant;
  // This is an immediate call, which gives the later fills their starting point.
  xpBar->SetData(first.level, first.xp, first.levelMaxXP, true, 0);
}

engine::Sequence SummaryDisplay::Retell() {
  const SessionRewards tally = receipt.tally;
  co_await Wait(kShortPause);
  if (tally.DaubXPMultiplier > 0) co_await ShowDoubleXP();
  co_await Wait(kStepSeconds);
  if (tally.BingoXP > 0) co_await ShowBingos();
  if (tally.HOGObjectsCount > 0) co_await ShowLoot(hogCard, hiddenObjects, tally.HOGObjectsCount);
  if (tally.Coins > 0) co_await ShowLoot(coinsCard, coins, tally.Coins);
  if (tally.DaubXP > 0) co_await ShowDaubs();
  if (tally.Giftboxes > 0) co_await ShowGiftboxes();
  // The steps above add amounts without the payout multiplier, so this comes last and lifts coins
  // and flowers to what was really paid, the boxes' flowers included.
  if (tally.PayoutMultiplier > 0) {
    CountDoubled(doublePaymentIconUIE->GetNode(), receipt.paid.coins, receipt.paid.flowers);
    doublePaymentIconUIE->Hide();
  }
}

engine::Sequence SummaryDisplay::ShowDoubleXP() {
  Fly(doubleXPIconUIE->GetNode(), daubXPCard->GetNode());
  doubleXPIconUIE->Hide();
  // The pause is as long as the trail's flight, so the number changes as the trail arrives: 40 XP
  // with a multiplier of 2 becomes 80.
  co_await Wait(kTrailSeconds);
  daubXPCard->SetData(receipt.paid.daubXP, " XP");
}

engine::Sequence SummaryDisplay::ShowBingos() {
  bingoCard->Highlight();
  for (const auto* total : {&xp, &flowers, &coins}) Fly(bingoCard->GetNode(), (*total)->TrailEnd());
  xp->Add(receipt.tally.BingoXP);
  flowers->Add(receipt.tally.Flowers);
  coins->Add(receipt.tally.BingoCoins);
  const ExperienceGrant& grant = receipt.bingoGrant;
  // The sum may pass the cap: 90 + 30 of 100 runs the bar full, and the surplus of 20 then fills
  // the next level.
  xpBar->SetData(grant.level, grant.xp + grant.amount, grant.levelMaxXP, false, grant.Surplus());
  co_await Dwell(bingoCard);
}

// The handles are taken by value, so the coroutine holds its own across its waits.
engine::Sequence SummaryDisplay::ShowLoot(Ref<RewardCard> card, Ref<SummaryTotal> total, int amount) {
  card->Highlight();
  Fly(card->GetNode(), total->TrailEnd());
  total->Add(amount);
  co_await Dwell(card);
}

engine::Sequence SummaryDisplay::ShowDaubs() {
  // The bar is still filling the bingos' surplus into the new level.
  if (receipt.bingoGrant.Surplus() > 0) co_await Wait(kStepSeconds);
  ExperienceGrant grant = receipt.daubGrant;
  // The new level's cap has come from the backend since the payout.
  if (receipt.bingoGrant.leveledUp && !grant.leveledUp)
    grant.levelMaxXP = PlayerManager::Instance->LevelMaxXP();
  xpBar->SetData(grant.level, grant.xp + grant.amount, grant.levelMaxXP, false, grant.Surplus());
  // The grant's amount already includes the daub multiplier, unlike the tally's.
  co_await ShowLoot(daubXPCard, xp, grant.amount);
}

engine::Sequence SummaryDisplay::ShowGiftboxes() {
  giftboxCard->Highlight();
  co_await Wait(kShortPause);
  // The totals below wait until the reveal has ended, so they do not give away what is in the
  // boxes.
  co_await giftboxReveal->Reveal(receipt.curGiftboxContent, receipt.giftPowerups);
  const GiftboxContent& boxes = receipt.totalGiftboxReward;
  coins->Add(boxes.coins);
  flowers->Add(boxes.flowers);
  hiddenObjects->Add(boxes.hogObjcets);
  powerups->Add(boxes.powerups);
  cardPacks->Add(boxes.cardPacks);
  co_await Wait(kGiftboxCountSeconds);
  giftboxCard->Dehighlight(false);
}

engine::Sequence SummaryDisplay::Dwell(Ref<RewardCard> card) {
  SFXStorage::Instance->PlayRewardCelebration();
  co_await Wait(kStepSeconds);
  card->Dehighlight(false);
}

// These are the five cards that Retell highlights. A Retell still running would go on to highlight
// the next card, which is why the menu stops it before calling this when it hides.
void SummaryDisplay::Settle() {
  for (const auto* card : {&bingoCard, &hogCard, &daubXPCard, &coinsCard, &giftboxCard})
    (*card)->Dehighlight(true);
  giftboxReveal->Hide();
}

void SummaryDisplay::ShowVideoPayout(const Payout& added) {
  Settle();
  const Payout& paid = receipt.paid;
  // The totals are set and not added to, so they come out right however far Retell got.
  xp->Set(paid.bingoXP + paid.daubXP);
  coins->Set(paid.coins);
  flowers->Set(paid.flowers);
  powerups->Set(paid.powerups);
  hiddenObjects->Set(paid.hiddenObjects);
  cardPacks->Set(paid.cardPacks);
  // The button receives the sum of both payments: 35 coins paid and 35 added count up to 70.
  CountDoubled(*doublePaymentAdsBTN, paid.coins + added.coins, paid.flowers + added.flowers);
}

// Both numbers are the full totals to end on, not amounts to add, so the callers include what has
// been paid before.
void SummaryDisplay::CountDoubled(const Node& source, int coinsTotal, int flowersTotal) {
  Fly(source, coins->TrailEnd());
  Fly(source, flowers->TrailEnd());
  coins->Count(receipt.tally.Coins, coinsTotal);
  flowers->Count(receipt.tally.Flowers, flowersTotal);
}

void SummaryDisplay::Fly(const Node& from, const Node& to) {
  trailMotionPool->GetOne().GoToDestination(&from, to, kTrailSeconds);
}
