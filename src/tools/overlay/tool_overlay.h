#pragma once

#include "engine/menus/ui_element.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

/// The testers' overlay over the running game: a sheet of tabs with the counters and panels, which the
/// debugging panel's toggle hides and shows.
class ToolOverlay final : public engine::Component {
 public:
  static inline Ref<ToolOverlay> Instance;

  /// Shows the panel of that tab and hides the others.
  void ShowPanel(int index);

 private:
  void Awake() override { Instance = this; }
  void Start() override { ShowPanel(0); }

  Fields<ui::Element> panels{this, "toolPanel"};
  Fields<Node> selectedTabs{this, "selected"};
};
