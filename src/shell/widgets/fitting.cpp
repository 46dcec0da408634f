// Components that fit something to a rectangle; only scenes use them.
#include "engine/loading/registration.h"
#include "engine/system/application.h"
#include "engine/ui/layout.h"

namespace {

/// Gives the Grid of its node square cells, two of which fill its width beside the gaps.
class GridFlexibleCellWidth final : public engine::Component {
  /// What the grid's gaps and padding take of the width.
  static constexpr float kGaps = 45;

  void Start() override {
    Ref<ui::Grid>(GetNode().Get<ui::Grid>())->SetCellSize(engine::Vec2((GetNode().Size().x - kGaps) / 2));
  }
};

/// Keeps its node's scale in proportion to its width, so that what it holds grows and shrinks with it.
class LinkScaleToRect final : public engine::Component {
  void Start() override {
    if (*forceRatio) {
      scaleToWidthAspect = *forcedRatio;
      return;
    }
    initialWidth = GetNode().Size().x;
    initialScale = GetNode().Scale().x;
    // A node without a width yet keeps its scale until it has one.
    scaleToWidthAspect = initialWidth > 0 ? initialScale / initialWidth : 0;
  }

  void Update() override {
    const float width = GetNode().Size().x;
    if (scaleToWidthAspect > 0 && width > 0) GetNode().SetScale(scaleToWidthAspect * width);
  }

  Setting<bool> forceRatio{this, "forceRatio"};
  Setting<float> forcedRatio{this, "forcedRatio"};
  float initialWidth = 0, initialScale = 1, scaleToWidthAspect = 0;
};

/// Anchors some nodes to the part of the screen that no notch or system bar covers, once.
class SafeAreaManager final : public engine::Component {
  void Start() override {
    const engine::Rect area = engine::Application::SafeArea();
    const engine::Vec2 canvas = engine::Application::CanvasSize();
    for (const Ref<Node>& node : safeAreaTransforms) {
      const engine::Placement& old = node->GetPlacement();
      node->SetPlacement({area.position / canvas, area.End() / canvas, old.offsetMin, old.offsetMax});
    }
  }

  Fields<Node> safeAreaTransforms{this, "safeAreaTransforms"};
};

const engine::Registration<GridFlexibleCellWidth> kCellWidth("GridFlexibleCellWidth");
const engine::Registration<LinkScaleToRect> kLinkScale("LinkScaleToRect");
const engine::Registration<SafeAreaManager> kSafeArea("SafeAreaManager");

}  // namespace
