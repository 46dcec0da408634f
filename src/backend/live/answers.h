#pragma once

#include <string>
#include <vector>

#include "backend/results.h"

namespace protocol {
struct Answer;
}

// How the live backend's answers become the contract's results.
namespace Networking {

/// What a login tells of the account.
struct AuthenticationModel {
  int level = 1;
  std::string displayName;

  static AuthenticationModel Of(const NetworkData& profile);
  NetworkData Document() const;
};

/// The backend's code for "COINS" or "FLOWERS".
std::string BackendCurrency(const std::string& code);

/// Logs the failure of a call and gives it as a result's error.
Errors GetErrors(const protocol::Answer& failure);

/// The answer of one of the backend's own calls.
NetworkResponse CallResponse(const protocol::Answer& answer);

/// The answer of a server function. A failure inside the function has the message `{"message": "..."}`.
NetworkResponse FunctionResponse(const protocol::Answer& answer);

/// The account details, with each cosmetic's item id turned into its slot index.
AccountDetialsData ReadAccountDetails(const INetworkResponse& response, bool isNewPlayer);

/// Adds granted item instances to the result of buying `purchase.ID`. `now` is in seconds since 1970.
void AddGrantedItems(PurchasedResponse& purchase, const std::vector<NetworkData>& items, double now);

std::vector<NetworkPlayer> ReadFriends(const NetworkData& answer);

}  // namespace Networking
