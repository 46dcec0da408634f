/*
 * Switches the overlay to one panel: it shows that panel, hides the others and lights the matching
 * tab marker.
 */
#include "tools/overlay/tool_overlay.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<ToolOverlay> kRegistration("ToolOverlay",
                                                      {{"ShowPanel", &ToolOverlay::ShowPanel}});

}  // namespace

void ToolOverlay::ShowPanel(int index) {
  for (int panel = 0; panel < panels.Count(); ++panel) {
    const bool shown = panel == index;
    if (shown) {
      panels[static_cast<size_t>(panel)]->ShowImmediate();
    } else {
      panels[static_cast<size_t>(panel)]->HideImmediate();
    }
    // Panels past the last marker switch without one.
    if (panel < selectedTabs.Count()) selectedTabs[static_cast<size_t>(panel)]->SetActive(shown);
  }
}
