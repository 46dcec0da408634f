/*
 * Fills one inbox row from its message and reports a tap with the row and that message. Awake
 * hides the icon template and wires the button; Initialize stores the record and writes title,
 * time left and state. The gift's icons are clones of the template, tracked in _items.
 */
#include "meta/inbox/inbox_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/loading/registration.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/inbox/reward_icons.h"
#include "shell/localization/localization_manager.h"

namespace {
const engine::Registration<InboxItem> kRegistration("InboxItem");

/// Whole seconds, held to what an int can carry.
int WholeSeconds(float seconds) {
  // A double holds the largest int exactly, where a float would round it up out of range. Three
  // billion seconds becomes 2147483647 instead of an undefined conversion.
  constexpr double kMost = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::floor(static_cast<double>(seconds)), -kMost, kMost));
}

}  // namespace

void InboxItem::Awake() {
  _iconTemplate->SetActive(false);
  _button->onClick.Subscribe(this, [this] { Click.Raise(*this, _data); });
}

void InboxItem::Initialize(const InboxData& data) {
  _data = data;
  SetTitle(Translate(data.title));
  SetExpires(GetExpires(WholeSeconds(data.expiration)));
  UpdateVisual();
}

// Needed after SetData, which only stores the record. The old icons go first so that repeated
// calls do not pile them up; title and time left are not touched.
void InboxItem::UpdateVisual() {
  DestroyCopies(_items);
  _dark->SetActive(_data.isRead);
  _iconRead->SetActive(_data.isRead);
  _icon->SetActive(!_data.isRead);
  for (const RewardIcon& currency : CurrencyIcons(_data.rewards.currencies)) AddIcon(currency.picture);
  AddItems(_data.rewards.items);
  _rewardsContainer->SetActive(_data.HasReward());
}

void InboxItem::AddItems(const std::vector<std::string>& items) {
  // The row shows no counts.
  for (const RewardIcon& item : ItemIcons(items)) AddIcon(item.picture);
}

void InboxItem::AddIcon(const engine::Picture& picture) {
  Node& icon = _iconTemplate->GetNode().Clone(*_rewardsContainer);
  icon.SetActive(true);
  icon.Get<ui::Image>()->SetPicture(picture);
  _items.emplace_back(&icon);
}

std::string InboxItem::Title() const { return _headerText->GetText(); }

void InboxItem::SetTitle(const std::string& title) { _headerText->SetText(title); }

std::string InboxItem::Expires() const { return _expiresText->GetText(); }

void InboxItem::SetExpires(const std::string& expires) { _expiresText->SetText(expires); }
