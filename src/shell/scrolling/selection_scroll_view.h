#pragma once

#include "shell/scrolling/paged_scroll_view.h"

class RoomSlot;

/// The lobby's room carousel: it glides after a fling, snaps once it is slow, and enlarges the current page's
/// tile.
class SelectionScrollView final : public PagedScrollView {
 public:
  SelectionScrollView() : PagedScrollView(0.5F, engine::Ease::Linear) {}

  /// The index is first clamped to the available pages.
  void GoToPageWithElement(int elementIndex, bool immediate) override;

  /// The room tile of each page.
  template <class Slot = RoomSlot>
  std::vector<Ref<Slot>> Rooms() const {
    return GetNode().GetAllInChildren<Slot>();
  }
  /// The tile that the player pressed last; the lobby keeps it here.
  Ref<RoomSlot> currClickedRoom;

 private:
  void Initialize() override;
  void Update() override;
  void OnPageChosen(int page) override;
  void OnDrag(const ui::Touch& touch) override;
  void OnEndDrag(const ui::Touch& /*touch*/) override { endDrag = true; }

  /// The tiles, in page order.
  Fields<Node> UIELements{this, "UIELements"};
  int prevSelectedElementIndex = 0;
  bool endDrag = false;
};
