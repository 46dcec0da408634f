/*
 * Adds a free glide and tile highlighting to the paged view. OnEndDrag only sets a flag; Update
 * then watches the speed on each frame and calls MoveTo once the view is slow enough. Drags,
 * glides and page changes by code all report to OnPageChosen, which keeps one tile enlarged and
 * remembers it in prevSelectedElementIndex.
 */
#include "shell/scrolling/selection_scroll_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/ui/scroll_view.h"

namespace {

const engine::Registration<SelectionScrollView> kRegistration("SelectionScrollView",
                                                              {{"GoToNext", &SelectionScrollView::GoToNext},
                                                               {"GoToPrevious",
                                                                &SelectionScrollView::GoToPrevious},
                                                               {"GoToPage", &SelectionScrollView::GoToPage}});

constexpr float kSnapBelowSpeed = 500;
constexpr float kTileScale = 1.2F, kTileSeconds = 0.2F;

void Enlarge(engine::Node& tile) {
  engine::Tween::Scale(tile, kTileScale, kTileSeconds, engine::Ease::OutSine);
}

}  // namespace

void SelectionScrollView::Initialize() {
  PagedScrollView::Initialize();
  // Set without a tween, so the first tile starts out enlarged. OnPageChosen would skip it, as its
  // index is already the remembered one.
  if (!UIELements.empty()) UIELements[prevSelectedElementIndex]->SetScale(kTileScale);
  engine::Log::Info(fmt::format("Max pagePos : {}", maxPagePos()));
}

void SelectionScrollView::GoToPageWithElement(int elementIndex, bool immediate) {
  PagedScrollView::GoToPageWithElement(std::clamp(elementIndex, 0, std::max(maxAvailablePages - 1, 0)),
                                       immediate);
  // OnPageChosen does nothing when the page stays the same, so the tile is enlarged here in any
  // case. curPage has just been set by MoveTo.
  Enlarge(*UIELements[curPage]);
}

void SelectionScrollView::Update() {
  if (!endDrag || myScrollRect->IsDragging()) return;
  // At a speed of 800 the glide goes on and is checked again next frame; at 300 the flag clears
  // and the view snaps.
  endDrag = std::abs(myScrollRect->Velocity().x) >= kSnapBelowSpeed;
  // While gliding, only the page and its tile follow along; OnPageUpdated waits for the final
  // MoveTo.
  if (endDrag)
    OnPageChosen(curPage = TargetPage());
  else
    MoveTo(TargetPage(), false);
}

void SelectionScrollView::OnDrag(const ui::Touch& /*touch*/) {
  const int page = TargetPage();
  engine::Log::Info(fmt::format("CurPage : {}", page));
  // Previews the page under the finger without changing curPage.
  OnPageChosen(page);
}

void SelectionScrollView::OnPageChosen(int page) {
  if (page == prevSelectedElementIndex) return;
  Enlarge(*UIELements[page]);
  // The exchange stores the new index and yields the old one, so the tile to shrink is the one
  // enlarged before.
  engine::Tween::Scale(*UIELements[std::exchange(prevSelectedElementIndex, page)], 1, kTileSeconds,
                       engine::Ease::InSine);
}
