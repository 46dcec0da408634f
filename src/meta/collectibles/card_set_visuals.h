#pragma once

#include "engine/scene/component.h"

class CardSet;
namespace ui {
class Button;
class Element;
class Image;
class Text;
}  // namespace ui

/// The tile of a set: its picture, progress, the mark of new cards, and its look once claimable or claimed.
class CardSetVisuals final : public engine::Component {
 public:
  Field<ui::Button> SetButton{this, "SetButton"};

  void UpdateVisuals(const CardSet& set);
  void ShowNewCardsIndicator(bool showVFX);
  void HideNewCardsIndicator();
  void CheckHighlighterStats();

 private:
  Field<Node> ClaimReadyVisuals{this, "ClaimReadyVisuals"};
  Field<ui::Element> SetHighlighter{this, "SetHighlighter"};
  Field<ui::Image> Set_IMG{this, "Set_IMG"};
  Field<ui::Image> SparkleMask_IMG{this, "SparkleMask_IMG"};
  Field<ui::Text> SetProgressTXT{this, "SetProgressTXT"};
  OptionalField<ui::Text> SetNameTXT{this, "SetNameTXT"};
  Field<ui::Image> SetProgress_IMG{this, "SetProgress_IMG"};
  Field<Node> NewCardsIndicator_GO{this, "NewCardsIndicator_GO"};
  Field<Node> CompletedVisualsGO{this, "CompletedVisualsGO"};
  bool isHighlighterActive = false;
};
