#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Networking {
class NetworkData;
}  // namespace Networking

/// One message of the inbox, as the backend sends it.
struct InboxData {
  struct Currencies {
    int coins = 0;
    int flowers = 0;
  };
  struct Rewards {
    Currencies currencies;
    /// Reward names, each a power-up to give; a name given twice gives two.
    std::vector<std::string> items;
  };

  /// Also the id of the backend container that holds the reward.
  std::string id;
  bool isRead = false;
  bool isClaimed = false;
  std::string title;
  std::string description;
  /// Seconds until the message expires; only shown.
  float expiration = 0;
  Rewards rewards;

  /// Reads the JSON text of one message. What is missing or of another kind reads as 0, false or empty.
  static InboxData FromJson(std::string_view json);
  static InboxData FromData(const Networking::NetworkData& message);

  bool HasReward() const;
};

/// The messages of a document's list "messages", in order.
std::vector<InboxData> ReadMessages(const Networking::NetworkData& holder);

/// The message with that id, or null.
const InboxData* FindMessage(const std::vector<InboxData>& messages, std::string_view id);
InboxData* FindMessage(std::vector<InboxData>& messages, std::string_view id);

/// How many messages are unread or unclaimed.
int OpenMessageCount(const std::vector<InboxData>& messages);

/// True when every message is read and claimed, also when there is none.
bool IsAllReadAndClaimed(const std::vector<InboxData>& messages);

/// Each distinct name with how often it appears, in the order of first appearance.
std::vector<std::pair<std::string, int>> CountNames(const std::vector<std::string>& names);

/// What one tap on "read and claim all" asks for and pays.
struct ClaimAllPlan {
  /// Every message that is unread or unclaimed.
  std::vector<std::string> ids;
  /// Only the unclaimed ones pay: a claimed message has been paid before.
  int coins = 0;
  int flowers = 0;
  std::vector<std::string> items;
};
ClaimAllPlan PlanClaimAll(const std::vector<InboxData>& messages);

/// "5h" below a day, with the hours rounded up, else "3d" with the days rounded to the nearest, halves to
/// even.
std::string ExpiryText(int seconds);
