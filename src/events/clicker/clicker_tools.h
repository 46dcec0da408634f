#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "events/progress/event_progress.h"

/// Clicker tools owed in a local preference until a save that carries them is answered without errors: those
/// that a round's bingos bring, from the frame in which the round ends, and those of older purchases. Each
/// save names the orders it carries, so that a save whose answer was lost cannot deliver them twice. An
/// offer's tools do not pass through here: the server adds them to the progress when it validates the
/// purchase. What an install still holds here is delivered all the same.
namespace ClickerTools {

/// The orders of the tools that a round brought, which the player did not buy.
inline constexpr std::string_view kRoundOrderPrefix = "round:";

/// Records the tools of an order, a purchase's or a round's, as owed.
void Owe(int tools, const std::string& order);
/// The tools owed, all purchases together.
int Owed();
/// Adds to `progress` the owed tools that it does not hold yet, and names their purchases in it. Returns
/// the purchases that `progress` now carries. Rounds that are no longer owed are no longer named.
std::vector<std::string> ApplyOwed(ClickerUserData& progress);
/// Forgets the purchases that an answered save carried.
void Delivered(const std::vector<std::string>& orders);

}  // namespace ClickerTools
