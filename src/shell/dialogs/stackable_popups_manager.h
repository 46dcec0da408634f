#pragma once

#include "engine/scene/component.h"

namespace ui {
class Popup;
}

/// Shows the popups that may pile up one at a time, the newest first.
class StackablePopupsManager final : public engine::Component {
 public:
  static inline Ref<StackablePopupsManager> Instance;

  /// Raised when the queue looks for its next popup and has none.
  engine::Event<> OnQueueEmpty;

  /// Does nothing for a popup that is already queued or visible.
  void AddPopup(Ref<ui::Popup> popup);
  /// For the caller to run, so that the popup is never queued when the caller stops first.
  Sequence AddPopupWDelay(Ref<ui::Popup> popup, float delay);
  /// Opens a popup that the player has asked for. The queue, which would replace it, waits until it hides.
  void OpenAhead(Ref<ui::Popup> popup);
  /// Holds the waiting popups back. One Unfreeze ends any number of freezes.
  void Freeze() { freezed = true; }
  void Unfreeze();
  /// Drops the waiting popups; the visible one stays.
  void ClearQueue() { queue.clear(); }
  bool isQueueEmpty() const { return queue.empty() && !visiblePopup; }

 private:
  void Awake() override { Instance = this; }
  void ShowLatestPopupInQueue();
  void OnPopupDismissed();

  std::vector<Ref<ui::Popup>> queue;
  Ref<ui::Popup> visiblePopup;
  bool freezed = false;
};
