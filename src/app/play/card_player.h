#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

class CardSlot;

namespace app {

class Driver;

/// Plays the cards of the running round as a person would: by tapping, and turning the page when needed.
class CardPlayer {
 public:
  explicit CardPlayer(Driver& driver) : driver(driver) {}

  /// True while cards are on the table and the round has not finished.
  static bool RoundIsRunning();
  /// The slots whose numbers have been called and are still to daub, card by card.
  static std::vector<engine::Ref<CardSlot>> CalledSlots();

  /// Taps one called slot and tells whether there was one within reach. Otherwise it lets a moment pass, or
  /// turns to the page that has one.
  bool DaubNext();
  /// Waits for a round, and daubs until it is over or `stop` says so. Throws when it does neither in time.
  void DaubRound(const std::function<bool(int daubs)>& stop = {});

 private:
  Driver& driver;
};

}  // namespace app
