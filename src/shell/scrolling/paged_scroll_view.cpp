/*
 * Maps pages to normalized scroll positions and brings the view to rest on them. Public page
 * numbers go through Turned, which flips them when the direction is inverted; curPage, MoveTo and
 * TargetPage use the inner number, which grows with the scroll position. Calls by code and
 * finished drags meet in MoveTo, which jumps or starts a snap. One handle, movingEnum, holds
 * either the snap or the wait that may resume it.
 */
#include "shell/scrolling/paged_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/loading/registration.h"
#include "engine/ui/scroll_view.h"

namespace {

const engine::Registration<SteppedScrollView> kRegistration(
    "SteppedScrollView",
    {{"GoToNext", &SteppedScrollView::GoToNext}, {"GoToPrevious", &SteppedScrollView::GoToPrevious}});

constexpr float kSnapSeconds = 0.3F;

}  // namespace

int SnapPage(float position, float startPosition, float pageSize, float stepAfterPagePercent) {
  const float pages = position / pageSize;
  // A backward drag mirrors the threshold. With a share of 0.25 and pages of 0.5, dragging from
  // 0.5 to 0.65 gives 1.3 pages and turns to page 2; dragging back to 0.35 gives 0.7, which is not
  // above 0.75, and turns to page 0.
  const float threshold = position > startPosition ? stepAfterPagePercent : 1 - stepAfterPagePercent;
  return static_cast<int>(pages) + (pages - std::trunc(pages) > threshold ? 1 : 0);
}

PagedScrollView::PagedScrollView(float defaultStep, engine::Ease snapEase)
    : stepAfterPagePercent(this, "stepAfterPagePercent", defaultStep), snapEase(snapEase) {}

void PagedScrollView::EnsureInitialized() {
  if (!myScrollRect) Initialize();
}

void PagedScrollView::Initialize() {
  myScrollRect = GetNode().Get<ui::ScrollView>();
  myScrollRect->SetAxes(direction == 0, direction != 0);
}

// Hiding the screen may have cut a snap short.
void PagedScrollView::OnEnable() {
  if (myScrollRect) SetPosition(static_cast<float>(curPage) * pageSize());
}

void PagedScrollView::GoToPage(int pageIndex, bool immediate) { MoveTo(Turned(pageIndex), immediate); }

void PagedScrollView::GoToPageWithElement(int elementIndex, bool immediate) {
  // Whole division: with 4 elements per page, element 9 is on page 2.
  GoToPage(elementIndex / elementsPerPage, immediate);
}

void PagedScrollView::GoToNext() {
  const int page = GetCurrentPage();
  GoToPage(page < (invertDirection ? totalPages : maxAvailablePages) - 1 ? page + 1 : page, false);
}

void PagedScrollView::GoToPrevious() { GoToPage(std::max(GetCurrentPage() - 1, 0), false); }

void PagedScrollView::MoveTo(int page, bool immediate) {
  // A page can be requested before Start has run, so the scroll view is looked up here if needed.
  EnsureInitialized();
  curPage = page;
  movingEnum.Stop();
  if (immediate || !IsActive())
    SetPosition(static_cast<float>(page) * pageSize());
  else
    Snap();
  // Both notices come when the page is chosen, while a snap may still be running.
  OnPageChosen(page);
  OnPageUpdated.Raise();
}

void PagedScrollView::Snap() {
  const float to = static_cast<float>(curPage) * pageSize();
  movingEnum = Run(engine::Animate(kSnapSeconds, [this, from = Position(), to](float t) {
    SetPosition(engine::Lerp(from, to, engine::Eased(snapEase, t)));
  }));
}

int PagedScrollView::TargetPage() const {
  const int page = SnapPage(Position(), swipeStartPos, pageSize(), stepAfterPagePercent);
  // The limit applies to outer numbers, hence the turn before and after. Inverted, with 3 pages of
  // which 2 are available, inner page 0 becomes outer 2, is clamped to 1 and returns as inner 1.
  // The inner max keeps the clamp's bounds in order when no page is available.
  return Turned(std::clamp(Turned(page), 0, std::max(maxAvailablePages - 1, 0)));
}

void PagedScrollView::OnPossibleDrag(const ui::Touch& /*touch*/) {
  if (!movingEnum.IsRunning()) return;
  movingEnum = Run(ResumeUnlessDragged());
}

// A touch that stops a snap and then drags nothing must not leave the view between two pages.
engine::Sequence PagedScrollView::ResumeUnlessDragged() {
  do co_await engine::NextFrame();
  while (ui::Input::IsDown());
  Snap();
}

void PagedScrollView::OnBeginDrag(const ui::Touch& /*touch*/) {
  swipeStartPos = Position();
  // Also ends a pending ResumeUnlessDragged, which would otherwise snap once the finger lifts.
  movingEnum.Stop();
}

void PagedScrollView::OnWheel(float notches) {
  if (notches != 0) notches < 0 ? GoToNext() : GoToPrevious();
}

float PagedScrollView::Position() const { return myScrollRect->NormalizedPosition()[direction == 0 ? 0 : 1]; }

void PagedScrollView::SetPosition(float position) {
  myScrollRect->SetNormalizedPosition(direction == 0 ? engine::Vec2(position, 0) : engine::Vec2(0, position));
}
