#pragma once

#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "meta/inbox/inbox_data.h"

namespace ui {
class Button;
class Popup;
class Text;
}  // namespace ui
class InboxRewardItem;

/// One message opened: its title, its text, a line for each part of its gift, and the collect button.
class InboxItemDetailsPopup final : public engine::Component {
 public:
  /// Carries the shown message's id: the manager looks the message up when it claims.
  engine::Event<InboxItemDetailsPopup&, const std::string&> Claimed;

  void Initialize();
  void Show(const InboxData& data);
  /// Takes the message's latest record, if it is the one shown, and shows it again.
  void Refresh(const InboxData& data);
  void UpdateVisual();
  const std::string& ShownId() const { return _data.id; }

  ui::Popup& Popup();
  std::string Title() const;
  void SetTitle(const std::string& title);
  std::string Description() const;
  void SetDescription(const std::string& description);

 private:
  void AddLine(const engine::Picture& sprite, int amount);
  void AddItems(const std::vector<std::string>& items);

  Field<ui::Text> _headerText{this, "messageTitleTXT"};
  Field<ui::Text> _descriptionText{this, "messageTextTXT"};
  Field<Node> _rewardsContainer{this, "messageRewards"};
  Field<Node> _rewardsList{this, "messageRewardLines"};
  Field<ui::Button> _collectButton{this, "collectBTN"};
  Field<InboxRewardItem> _lineTemplate{this, "messageRewardLine"};
  Field<ui::Popup> _popup{this, "inboxMessagePUP"};
  InboxData _data;
  std::vector<Ref<Node>> _items;
  bool initialized = false;
};
