// Components that fit something to a rectangle; only scenes use them.
#include "engine/loading/registration.h"
#include "engine/system/application.h"
#include "engine/ui/layout.h"

namespace {

/// Gives the Grid of its node square cells, two of which fill its width.
class GridFlexibleCellWidth final : public engine::Component {
  static constexpr float kGaps = 45;

  void Start() override {
    Ref<ui::Grid>(GetNode().Get<ui::Grid>())->SetCellSize(engine::Vec2((GetNode().Size().x - kGaps) / 2));
  }
};

/// Keeps its node's scale in proportion to its width.
class LinkScaleToRect final : public engine::Component {
  void Start() override {
    const float initialWidth = GetNode().Size().x;
    scaleToWidthAspect = forceRatio || initialWidth == 0 ? *forcedRatio : GetNode().Scale().x / initialWidth;
  }
  void Update() override { GetNode().SetScale(scaleToWidthAspect * GetNode().Size().x); }

  Setting<bool> forceRatio{this, "forceRatio"};
  Setting<float> forcedRatio{this, "forcedRatio"};
  float scaleToWidthAspect = 0;
};

/// Anchors some nodes to the screen's safe area, once.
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
