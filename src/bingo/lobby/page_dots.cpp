/*
 * Keeps a row of dots in step with a paged view. Each page event repaints the whole row, so no
 * earlier page has to be remembered, and a page beyond the last dot lights none.
 */
#include "engine/loading/registration.h"
#include "engine/ui/image.h"
#include "shell/scrolling/paged_scroll_view.h"

namespace {

/// Lights one dot for the page that a paged view is on.
class PageDots final : public engine::Component {
  void Start() override {
    scrollView->OnPageUpdated.Subscribe(this, &PageDots::Refresh);
    // Sets the pictures before the first page event.
    Refresh();
  }

  void Refresh() {
    for (int page = 0; page < dots.Count(); ++page) {
      dots[page]->SetPicture(page == scrollView->GetCurrentPage() ? *onPicture : *offPicture);
    }
  }

  Field<PagedScrollView> scrollView{this, "scrollView"};
  Fields<ui::Image> dots{this, "dot"};
  Setting<engine::Picture> onPicture{this, "onPicture"};
  Setting<engine::Picture> offPicture{this, "offPicture"};
};

const engine::Registration<PageDots> kRegistration("PageDots");

}  // namespace
