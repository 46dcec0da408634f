#include "server/features/events.h"

namespace server {

// The cocktail's stock and top-up belong to the cocktail game; until it sets them, its tools come only from
// the never-saved document's "startingTools".
void TopUpCocktailTools(Call& /*call*/, const std::string& /*id*/, Json& /*document*/, bool /*fresh*/) {}

}  // namespace server
