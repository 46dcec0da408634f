#pragma once

#include <vector>

namespace engine {
class Random;
}

/// The ways of drawing a round's calls. Each takes the 25 numbers of every card of the player, whose centres
/// are already daubed, and gives at most 75 calls.
namespace call_list {

using Cards = std::vector<std::vector<int>>;

/// Shuffled calls without repetition, of which `share` come from the cards' numbers; more do once the others
/// have run out.
std::vector<int> Normal(const Cards& cards, int calls, float share, engine::Random& random);
/// A complete line for each card, then other numbers. It may be up to four calls longer than asked.
std::vector<int> Easy(const Cards& cards, int calls, engine::Random& random);
/// A scattered pattern for each card, shuffled among numbers that no card holds; those may repeat.
std::vector<int> Hard(const Cards& cards, int calls, engine::Random& random);

}  // namespace call_list
