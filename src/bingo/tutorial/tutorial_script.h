#pragma once

#include <vector>

/// The fixed cards and calls of the tutorial's round. The first card wins with its middle column, and the
/// second with the diagonal from its top left corner.
namespace tutorial_script {

struct Card {
  /// In slot order.
  std::vector<int> numbers;
  /// The slots whose numbers will be called; a power-up daubs only these.
  std::vector<int> slotsToBeCalled;
  std::vector<int> initialDaubs;
};

/// Its daub opens the help about winning lines. It lies in the first card's `kFirstDaubSlot`.
constexpr int kFirstNumber = 31;
constexpr int kFirstDaubSlot = 10;
/// Its daub is the third, and opens the power-up hints.
constexpr int kPowerupNumber = 33;

std::vector<Card> Cards();
std::vector<int> Calls();
/// The caller waits for the player after each number of the first card's middle column.
bool WaitsForDaub(int number);

}  // namespace tutorial_script
