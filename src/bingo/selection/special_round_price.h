#pragma once

struct RoundChoice;

/// Coins that a round of the special room costs: each card, 100 a bet level above the first, and auto-daub
/// one card more unless a free round is left. The bet part does not grow with the cards.
int SpecialRoundPrice(const RoundChoice& choice, int cardCost);

/// Coins that one bingo of the special room pays at that bet; a double bingo pays twice that, and so on.
int SpecialCoinsPerBingo(int cardCost, int betLevel);

/// The most cards that the special room deals: the room's maximum, within what the card pool and the screen's
/// layouts hold.
int SpecialDealableCards(int roomMaxCards, int poolSize, int layouts);

/// The cards that the special room's screen opens with: two, also in a room that allows only one, within what
/// the card pool and the screen's layouts hold.
int SpecialOpeningCards(int poolSize, int layouts);
