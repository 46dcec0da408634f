#pragma once

#include "engine/effects/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/input.h"

namespace ui {
class ScrollView;
}

/// The page on which a drag from `startPosition` to `position` comes to rest, before any limit.
int SnapPage(float position, float startPosition, float pageSize, float stepAfterPagePercent);

/// Makes the ScrollView of its node rest on evenly spaced pages.
class PagedScrollView : public engine::Component, public ui::TouchHandler {
 public:
  /// Raised after every page change by code or by a finished drag.
  engine::Event<> OnPageUpdated;

  void GoToPage(int pageIndex, bool immediate);
  virtual void GoToPageWithElement(int elementIndex, bool immediate);
  void GoToNext();
  void GoToPrevious();
  /// Only the first `maxPages` pages can be reached by dragging.
  void SetMaxPages(int maxPages) { maxAvailablePages = maxPages; }
  int GetCurrentPage() const { return Turned(curPage); }
  void FirePageChangedEvent() const { OnPageUpdated.Raise(); }

 protected:
  PagedScrollView(float defaultStep, engine::Ease snapEase);

  virtual void Initialize();
  /// The inner page that the view is on, or heading for, has been set.
  virtual void OnPageChosen(int /*page*/) {}
  void Start() override { EnsureInitialized(); }
  void OnEnable() override;
  void OnPossibleDrag(const ui::Touch& touch) override;
  void OnBeginDrag(const ui::Touch& touch) override;
  void OnWheel(float notches) override;

  /// The inner page on which the view would come to rest from where it is.
  int TargetPage() const;
  void MoveTo(int page, bool immediate);
  float maxPagePos() const { return pageSize() * static_cast<float>(maxAvailablePages - 1); }

  Setting<int> maxAvailablePages{this, "maxAvailablePages", 3};
  Ref<ui::ScrollView> myScrollRect;
  int curPage = 0;

 private:
  void EnsureInitialized();
  void Snap();
  Sequence ResumeUnlessDragged();
  int Turned(int page) const { return invertDirection ? totalPages - 1 - page : page; }
  float pageSize() const { return totalPages < 2 ? 1 : 1 / static_cast<float>(totalPages - 1); }
  float Position() const;
  void SetPosition(float position);

  /// 0 is horizontal, 1 vertical.
  Setting<int> direction{this, "direction"};
  Setting<int> elementsPerPage{this, "elementsPerPage", 4};
  Setting<int> totalPages{this, "totalPages", 3};
  /// Pages are counted from the other end.
  Setting<bool> invertDirection{this, "invertDirection"};
  /// The share of a page that a drag must cover to turn it.
  Setting<float> stepAfterPagePercent;
  engine::Ease snapEase;
  float swipeStartPos = 0;
  SequenceHandle movingEnum;
};

/// A paged view for screens other than the lobby: it snaps as soon as the finger lets go.
class SteppedScrollView final : public PagedScrollView {
 public:
  SteppedScrollView() : PagedScrollView(kStepAfterPagePercent, engine::Ease::OutQuad) {}

 private:
  static constexpr float kStepAfterPagePercent = 0.25F;

  void OnEndDrag(const ui::Touch& /*touch*/) override { MoveTo(TargetPage(), false); }
};
