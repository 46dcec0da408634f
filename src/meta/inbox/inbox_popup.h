#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "meta/inbox/inbox_data.h"

namespace ui {
class Button;
class Popup;
class ScrollView;
}  // namespace ui
class InboxItem;

/// The inbox: a row for each message, and the button that reads and claims them all. Rows exist only while it
/// is open.
class InboxPopup final : public engine::Component {
 public:
  /// True when it shows, false once it has finished hiding.
  engine::Event<InboxPopup&, bool> VisibilityChanged;
  engine::Event<InboxItem&, const InboxData&> Readed;
  engine::Event<InboxPopup&> ReadAndClaimAllClick;

  /// Shows the list that `datas` points to, which must outlive the popup.
  void Initialize(const std::vector<InboxData>* datas);
  void UpdateData(const std::vector<InboxData>* datas);
  void SetEnableItemList(bool enabled);
  void Create();
  void Clear();
  /// Shows each row's message as the list now has it.
  void UpdateVisual();
  void UpdateButtonVisual();
  bool IsAllReadAndClaimed() const;
  bool Visibility() const;
  ui::Popup& Popup() const { return *_popup; }

 private:
  void Awake() override;
  void Item_Click(InboxItem& sender, const InboxData& data);
  const std::vector<InboxData>& Datas() const;

  Field<InboxItem> _rowTemplate{this, "inboxRow"};
  Field<Node> _container{this, "inboxRows"};
  Field<ui::Button> _readAllButton{this, "readAllBTN"};
  Field<Node> _emptyInbox{this, "emptyInbox"};
  Field<ui::ScrollView> _scroll{this, "inboxScroll"};
  Field<ui::Popup> _popup{this, "inboxPUP"};
  const std::vector<InboxData>* _datas = nullptr;
  std::vector<Ref<InboxItem>> _items;
  bool initialized = false;
};
