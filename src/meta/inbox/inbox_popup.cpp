/*
 * Keeps the rows of the inbox in step with a message list that it points to but does not own. The
 * owner hands over the list through `Initialize` or `UpdateData`, and the rows are built by
 * `Create` and dropped by `Clear`. Clicks and visibility changes are passed on as events, so the
 * owner decides what they do to the messages and then calls back to redraw.
 */
#include "meta/inbox/inbox_popup.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "meta/inbox/inbox_item.h"

namespace {
const engine::Registration<InboxPopup> kRegistration("InboxPopup");
const std::vector<InboxData> kNoMessages;
}  // namespace

void InboxPopup::Awake() { _rowTemplate->GetNode().SetActive(false); }

void InboxPopup::Initialize(const std::vector<InboxData>* datas) {
  // Runs again at each login that brings data; a second round of subscriptions would raise every
  // event twice.
  if (!initialized) {
    initialized = true;
    _popup->OnShow.Subscribe(this, [this] { VisibilityChanged.Raise(*this, true); });
    _popup->OnHideComplete.Subscribe(this, [this] { VisibilityChanged.Raise(*this, false); });
    _readAllButton->onClick.Subscribe(this, [this] { ReadAndClaimAllClick.Raise(*this); });
  }
  UpdateData(datas);
}

const std::vector<InboxData>& InboxPopup::Datas() const { return _datas ? *_datas : kNoMessages; }

void InboxPopup::UpdateData(const std::vector<InboxData>* datas) {
  _datas = datas;
  SetEnableItemList(!Datas().empty());
  // While hidden, no rows are built here; the `VisibilityChanged` handler does that on show.
  if (Visibility()) Create();
}

void InboxPopup::SetEnableItemList(bool enabled) {
  _emptyInbox->SetActive(!enabled);
  _scroll->GetNode().SetActive(enabled);
  _readAllButton->GetNode().SetActive(enabled);
}

void InboxPopup::Create() {
  Clear();
  for (const InboxData& data : Datas()) {
    Node& row = _rowTemplate->GetNode().Clone(*_container);
    // The template has been inactive since `Awake`, so its clone is switched on explicitly.
    row.SetActive(true);
    InboxItem& item = *row.Get<InboxItem>();
    item.Click.Subscribe(this, &InboxPopup::Item_Click);
    item.Initialize(data);
    _items.emplace_back(&item);
  }
  UpdateButtonVisual();
}

void InboxPopup::Clear() {
  for (const Ref<InboxItem>& item : _items) {
    if (!item) continue;
    item->Click.Unsubscribe(this);
    item->GetNode().SetActive(false);
    item->GetNode().Destroy();
  }
  _items.clear();
}

void InboxPopup::UpdateVisual() {
  for (const Ref<InboxItem>& item : _items) {
    if (!item) continue;
    // Matched by id, not by position; a row whose message has left the list keeps its old data.
    if (const InboxData* latest = FindMessage(Datas(), item->Data().id)) item->SetData(*latest);
    item->UpdateVisual();
  }
  UpdateButtonVisual();
}

void InboxPopup::UpdateButtonVisual() { _readAllButton->SetInteractable(!IsAllReadAndClaimed()); }

bool InboxPopup::IsAllReadAndClaimed() const { return ::IsAllReadAndClaimed(Datas()); }

bool InboxPopup::Visibility() const { return _popup->Visible(); }

void InboxPopup::Item_Click(InboxItem& sender, const InboxData& data) { Readed.Raise(sender, data); }
