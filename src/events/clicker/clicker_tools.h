#pragma once

#include <string>
#include <vector>

#include "events/progress/event_progress.h"

/// Clicker tools owed in a local preference until a save that carries them is answered without errors; each
/// save names the purchases it carries, so that a save whose answer was lost cannot deliver them twice. An
/// offer's tools do not pass through here: the server adds them to the progress when it validates the
/// purchase. What an install still holds here is delivered all the same.
namespace ClickerTools {

/// Records a purchase's tools as owed.
void Owe(int tools, const std::string& order);
/// The tools owed, all purchases together.
int Owed();
/// Adds to `progress` the owed tools that it does not hold yet, and names their purchases in it. Returns
/// the purchases that `progress` now carries.
std::vector<std::string> ApplyOwed(ClickerUserData& progress);
/// Forgets the purchases that an answered save carried.
void Delivered(const std::vector<std::string>& orders);

}  // namespace ClickerTools
