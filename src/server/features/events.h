#pragma once

#include <string>

#include "server/core/call.h"

namespace server {

/// The two kinds of event, by their fixed names.
inline constexpr const char* kClickerEvent = "DevazerivEvuve";
inline constexpr const char* kCocktailEvent = "DiradUzar";

/// Gives a cocktail event's progress its tools: a starting stock when `fresh` (never saved), and a top-up.
/// Called by "GetEventData" for a cocktail id, before the document is answered; what it changes is saved.
void TopUpCocktailTools(Call& call, const std::string& id, Json& document, bool fresh);

/// Reads each event kind's content with the checks that the games make, and names in the log each file
/// that fails them, and each kind left with nothing to serve. At start, so the operator hears of it at once.
void CheckEventContents(const Settings& settings);

/// Whether a paw hunt is playing now, whose progress bought tools can reach.
bool ClickerIsPlaying(const Call& call);

/// Adds bought tools to the player's progress in the paw hunt that is playing, in the call's transaction,
/// and names the order there. A later save of a copy made before the purchase gets them back, so that no
/// whole-document save can lose them. False, and nothing changed, when no paw hunt is playing.
bool GrantClickerTools(Call& call, const std::string& order, int tools);

}  // namespace server
