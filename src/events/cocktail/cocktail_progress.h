#pragma once

#include "events/progress/event_progress.h"
#include "events/round_tables.h"

// The rules of the cocktail game, apart from its screens: what a pour does, and what a round pays.

/// Every cocktail of the round is full and the round's rewards are still to be collected. A round is saved
/// so until its collect, so that a kill in between cannot lose them.
bool RoundAwaitsCollect(const CocktailUserData& progress);

/// Fits stored progress to the event's `roundCount` rounds: a round outside them becomes 0, as does a
/// negative amount poured, and a fill other than 1 counts as not filled.
void FitToTable(CocktailUserData& progress, int roundCount);

/// Coins and flowers to pay.
struct CocktailPay {
  int coins = 0;
  int flowers = 0;
  bool operator==(const CocktailPay&) const = default;
};

/// A press of the blender: as many tools as the cocktail still needs, or all the player has if that is less.
struct CocktailPour {
  int poured = 0;
  /// The cocktail's progress afterwards.
  int target = 0;
  bool full = false;
};
CocktailPour PlanPour(int progress, int needed, int tools);

/// The look of a glass for the share of its cocktail that is poured.
enum class GlassStage { Empty, First, Second, Third };
GlassStage GlassStageFor(float fill);

/// Spends the pour's tools on the current cocktail. A full cocktail pays its "amount" (coins, then flowers)
/// and hands on to the next; the third one leaves the round waiting for its collect. A cocktail that is full
/// already takes nothing and pays nothing.
CocktailPay ApplyPour(CocktailUserData& progress, const CocktailEventRoundData& round,
                      const CocktailPour& pour);

/// Ends a round that awaits its collect and moves to the next. Until the event is completed it pays the
/// round's rewards of coins and flowers, and after the last round the two final rewards (coins, then
/// flowers) as well; play then goes on from the first round.
struct CocktailCollect {
  CocktailPay pay;
  /// The number of rounds done, counted from 1.
  int roundsDone = 0;
  /// This collect completed the event.
  bool eventCompleted = false;
};
CocktailCollect CollectRound(CocktailUserData& progress, const CocktailEventRoundData& round, int roundCount);
