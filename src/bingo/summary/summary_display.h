#pragma once

#include "bingo/summary/round_receipt.h"
#include "engine/scene/component.h"

class GiftboxReveal;
class RewardCard;
class RoundSummaryLevelProgress;
class SummaryTotal;
class TrailMotionPool;

namespace ui {
class Element;
}  // namespace ui

/// Retells a payout step by step, with swelling cards, trails and counting totals. It pays nothing, so it may
/// be cut short at any moment.
class SummaryDisplay final : public engine::Component {
 public:
  /// Sets the cards, zeroes the totals and puts the level bar where it stood before the round.
  void Prepare(const RoundReceipt& paidRound);
  Sequence Retell();
  /// Puts back what a stopped retelling has left highlighted or open.
  void Settle();
  /// Jumps to the end of the retelling, and counts on by what the video added.
  void ShowVideoPayout(const Payout& added);

 private:
  Sequence ShowDoubleXP();
  Sequence ShowBingos();
  Sequence ShowLoot(Ref<RewardCard> card, Ref<SummaryTotal> total, int amount);
  Sequence ShowDaubs();
  Sequence ShowGiftboxes();
  /// Celebrates, and lets the card shrink again after a moment.
  Sequence Dwell(Ref<RewardCard> card);
  void CountDoubled(const Node& source, int coinsTotal, int flowersTotal);
  void Fly(const Node& from, const Node& to);

  Field<RewardCard> bingoCard{this, "bingoCard"};
  Field<RewardCard> hogCard{this, "hogCard"};
  Field<RewardCard> coinsCard{this, "coinsCard"};
  Field<RewardCard> daubXPCard{this, "daubXPCard"};
  Field<RewardCard> giftboxCard{this, "giftboxCard"};
  Field<RewardCard> cocktailEventCard{this, "cocktailEventCard"};

  Field<SummaryTotal> xp{this, "totalXP"};
  Field<SummaryTotal> coins{this, "totalCoins"};
  Field<SummaryTotal> flowers{this, "totalFlowers"};
  Field<SummaryTotal> powerups{this, "totalPowerups"};
  Field<SummaryTotal> hiddenObjects{this, "totalHOGObject"};
  Field<SummaryTotal> cardPacks{this, "totalCardPacks"};

  Field<RoundSummaryLevelProgress> xpBar{this, "summaryLevelBar"};
  Field<GiftboxReveal> giftboxReveal{this, "giftboxReveal"};
  Field<TrailMotionPool> trailMotionPool{this, "trailMotionPool"};
  Field<ui::Element> doubleXPIconUIE{this, "doubleXPIconUIE"};
  Field<ui::Element> doublePaymentIconUIE{this, "doublePaymentIconUIE"};
  Field<Node> doublePaymentAdsBTN{this, "doublePaymentAdsBTN"};

  RoundReceipt receipt;
};
