#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "meta/inbox/inbox_data.h"

namespace Networking {
struct IAccountDetailsData;
struct INetworkResponse;
}  // namespace Networking
class BadgeIcon;
class InboxItem;
class InboxItemDetailsPopup;
class InboxPopup;

/// The messages that the backend leaves for the player. They come with the account at login and are
/// fetched again every two minutes; opening one marks it read, and collecting its gift claims it on the
/// backend, which pays it, so that the device only shows the payment.
class InboxManager final : public engine::Component {
 public:
  static inline Ref<InboxManager> Instance;
  static constexpr float CHECK_INBOX_INTERVAL = 120;

  const std::vector<InboxData>& Messages() const { return messages; }

  /// Fetches the messages and replaces the list; only one fetch runs at a time.
  void CheckInbox();
  void ReadMessage(const InboxData& data);
  /// Reads and claims every message that is unread or unclaimed, in one call.
  void ReadAndClaimAllMessages();
  /// Shows on the device a gift that the backend has paid.
  void CollectItems(int coins, int flowers, const std::vector<std::string>& items);
  void BadgeIconUpdate();
  /// Opens the list, ahead of the queued popups.
  void OpenInbox();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  void OnMessages(const Networking::INetworkResponse& response);
  void ShowMessages();

  void Popup_VisibilityChanged(InboxPopup& sender, bool value);
  void Popup_ItemReaded(InboxItem& item, const InboxData& data);
  void Popup_ReadAndClaimAllClick(InboxPopup& sender);
  void PopupDetails_Claimed(InboxItemDetailsPopup& sender, const std::string& id);
  void OnClaimed(const std::string& id, const Networking::INetworkResponse& response);
  void OnClaimedAll(const ClaimAllPlan& plan, const Networking::INetworkResponse& response);

  Field<InboxPopup> _popup{this, "inboxPopup"};
  Field<InboxItemDetailsPopup> _popupDetails{this, "inboxMessagePopup"};
  Field<BadgeIcon> _badge{this, "inboxBadge"};

  std::vector<InboxData> messages;
  float _interval = CHECK_INBOX_INTERVAL;
  bool _isCheckCompleted = true;
  bool _isLoggedIn = false;
  bool wired = false;
  /// Messages whose claim has been sent and not yet answered.
  std::vector<std::string> claiming;
};
