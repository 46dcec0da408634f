#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace ui {
class Element;
}

/// Lifts chosen items above a dim backdrop that swallows every other tap, and puts them back afterwards.
/// A lifted item keeps its place on screen.
class HighlighterManager final : public engine::Component {
 public:
  static inline Ref<HighlighterManager> Instance;

  HighlighterManager();

  /// Refuses an inactive item, and ignores one that is already lifted.
  void HighlightItem(Node& item);
  /// Stopping the handle calls it off.
  SequenceHandle HighlightItem(Node& item, float delay);
  /// Shows the backdrop alone.
  void HighlightItem();
  /// The last item takes the backdrop with it, and unless `immediate` stays lifted until that has faded.
  void UnHighlightItem(const Node& item, bool immediate);
  void UnHighlightAll();
  bool IsHighlighterListEmpty() const { return HighlightedItemsList.empty(); }

 private:
  struct highlightedItem {
    Ref<Node> ItemTransform;
    /// Keeps the item's place under its former parent, so that rows do not close up around the gap.
    Ref<Node> standIn;
    /// The item's parent while it is lifted; it follows the stand-in.
    Ref<Node> holder;
  };

  void Awake() override;
  std::vector<highlightedItem>::iterator Find(const Node& item);
  highlightedItem Lift(Node& item);
  static void PutBack(const highlightedItem& record);
  void PutBackWaitingItem();

  Field<Node> highlighterParent{this, "highlighterParent"};
  Field<ui::Element> highlighterBGUIE{this, "highlighterBGUIE"};
  std::vector<highlightedItem> HighlightedItemsList;
  /// Waits for the backdrop to fade.
  std::optional<highlightedItem> lastHighlightedItem;
};
