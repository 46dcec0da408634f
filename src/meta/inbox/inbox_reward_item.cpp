/*
 * Fills in one reward line and switches it on, with the check mark's active state as the only
 * record of whether it is claimed.
 */
#include "meta/inbox/inbox_reward_item.h"

#include "engine/loading/registration.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {
const engine::Registration<InboxRewardItem> kRegistration("InboxRewardItem");
}  // namespace

void InboxRewardItem::Initialize(const engine::Picture& sprite, int amount, bool claimed) {
  _icon->SetPicture(sprite);
  _amountText->SetNumber(amount);
  SetClaimed(claimed);
  GetNode().SetActive(true);
}

// Anything else that toggles the check node would change this answer.
bool InboxRewardItem::Claimed() const { return _check->ActiveSelf(); }

void InboxRewardItem::SetClaimed(bool claimed) { _check->SetActive(claimed); }
