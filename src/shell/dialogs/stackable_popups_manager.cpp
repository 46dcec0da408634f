/*
 * Keeps the waiting popups in a vector used as a stack and opens the one at its back when no popup
 * is recorded as visible and the queue is not frozen. Adding a popup, unfreezing and a dismissal
 * all lead to that same check. The recorded popup's hide event frees the slot, which keeps the
 * queue moving.
 */
#include "shell/dialogs/stackable_popups_manager.h"

#include <algorithm>

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"

namespace {

const engine::Registration<StackablePopupsManager> kRegistration("StackablePopupsManager");

}  // namespace

void StackablePopupsManager::AddPopup(Ref<ui::Popup> popup) {
  if (popup == visiblePopup || std::ranges::find(queue, popup) != queue.end()) return;
  // If A, B and C are added in turn to an idle queue, A shows at once, then C, then B.
  queue.push_back(std::move(popup));
  ShowLatestPopupInQueue();
}

engine::Sequence StackablePopupsManager::AddPopupWDelay(Ref<ui::Popup> popup, float delay) {
  const Ref<StackablePopupsManager> self = this;
  co_await Wait(delay);
  self->AddPopup(popup);
}

void StackablePopupsManager::OpenAhead(Ref<ui::Popup> popup) {
  // Taken out of the queue first, or it would open a second time after it hides.
  std::erase(queue, popup);
  ui::MenuManager::Instance->OpenPopup(*popup);
  // A popup that is not visible by now must not take the slot, since no hiding would follow to
  // free it.
  if (visiblePopup || !popup->Visible()) return;
  visiblePopup = popup;
  popup->OnHide.Subscribe(this, &StackablePopupsManager::OnPopupDismissed);
}

void StackablePopupsManager::Unfreeze() {
  freezed = false;
  ShowLatestPopupInQueue();
}

void StackablePopupsManager::ShowLatestPopupInQueue() {
  if (visiblePopup) return;
  if (freezed) {
    engine::Log::Info("Can't check the queue because the system is freezed.");
  } else if (queue.empty()) {
    OnQueueEmpty.Raise();
    engine::Log::Info("The stackable popups queue has ended.");
  } else {
    // It is recorded before it opens, because its show listeners may queue another popup or close this one.
    const Ref<ui::Popup> popup = visiblePopup = queue.back();
    queue.pop_back();
    popup->OnHide.Subscribe(this, &StackablePopupsManager::OnPopupDismissed);
    ui::MenuManager::Instance->OpenPopup(*popup);
  }
}

void StackablePopupsManager::OnPopupDismissed() {
  std::exchange(visiblePopup, nullptr)->OnHide.Unsubscribe(this);
  // Goes through Invoke instead of a direct call, so that the next popup does not open in the
  // middle of this one's hide event.
  Invoke(0, [this] { ShowLatestPopupInQueue(); });
}
