/*
 * Opens one message in a popup and offers its gift for collection. Initialize wires the button,
 * Show fills the popup and opens it ahead of the queue, and a tap raises Claimed with the id
 * alone. The claim itself is left to the listener, and Refresh brings the changed record back to
 * the screen. The popup's own copy in _data decides what is drawn.
 */
#include "meta/inbox/inbox_item_details_popup.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/inbox/inbox_reward_item.h"
#include "meta/inbox/reward_icons.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/localization/localization_manager.h"

namespace {
const engine::Registration<InboxItemDetailsPopup> kRegistration("InboxItemDetailsPopup");
}  // namespace

void InboxItemDetailsPopup::Initialize() {
  // A second call would subscribe again, and one tap would then raise Claimed twice.
  if (initialized) return;
  initialized = true;
  _lineTemplate->GetNode().SetActive(false);
  _collectButton->onClick.Subscribe(this, [this] { Claimed.Raise(*this, _data.id); });
}

void InboxItemDetailsPopup::Show(const InboxData& data) {
  _data = data;
  SetTitle(Translate(data.title));
  SetDescription(Translate(data.description));
  UpdateVisual();
  // The queue of popups waits until the player has done with the inbox.
  StackablePopupsManager::Instance->OpenAhead(&Popup());
}

void InboxItemDetailsPopup::Refresh(const InboxData& data) {
  // An update for another message must not replace the one on screen.
  if (data.id != _data.id) return;
  _data = data;
  UpdateVisual();
}

void InboxItemDetailsPopup::UpdateVisual() {
  DestroyCopies(_items);
  for (const RewardIcon& currency : CurrencyIcons(_data.rewards.currencies))
    AddLine(currency.picture, currency.amount);
  AddItems(_data.rewards.items);
  // Goes by the lines just added. The collect button goes by isClaimed alone, so a message without
  // a gift keeps it until it is claimed.
  _rewardsContainer->SetActive(!_items.empty());
  _collectButton->GetNode().SetActive(!_data.isClaimed);
}

void InboxItemDetailsPopup::AddItems(const std::vector<std::string>& items) {
  for (const RewardIcon& item : ItemIcons(items)) AddLine(item.picture, item.amount);
}

void InboxItemDetailsPopup::AddLine(const engine::Picture& sprite, int amount) {
  Node& line = _lineTemplate->GetNode().Clone(*_rewardsList);
  line.SetActive(true);
  line.Get<InboxRewardItem>()->Initialize(sprite, amount, _data.isClaimed);
  _items.emplace_back(&line);
}

ui::Popup& InboxItemDetailsPopup::Popup() { return *_popup; }

std::string InboxItemDetailsPopup::Title() const { return _headerText->GetText(); }

void InboxItemDetailsPopup::SetTitle(const std::string& title) { _headerText->SetText(title); }

std::string InboxItemDetailsPopup::Description() const { return _descriptionText->GetText(); }

void InboxItemDetailsPopup::SetDescription(const std::string& description) {
  _descriptionText->SetText(description);
}
