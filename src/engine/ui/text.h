#pragma once

#include "engine/ui/graphic.h"

namespace engine {
class TextBlock;
}

namespace ui {

/// A text in its node's rectangle, shrunk until it fits. A width or height of 0 sets no limit.
/// The scene gives either `text`, a label that gets translated, or `value`, which is shown as it stands.
class Text : public Graphic {
 public:
  /// Raised when a text that has a label wakes or gets another, for whoever translates labels.
  static inline engine::Event<Text&> OnLabelAwake;

  const std::string& GetText() const { return *value ? **value : *label; }
  /// Shows a text that is already in the player's language; the scene's label no longer applies.
  void SetText(std::string text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  /// The scene's untranslated label; empty once SetText has replaced it.
  const std::string& Label() const { return label; }
  /// Shows another label, which is translated like the scene's, also when the language changes.
  void SetLabel(const std::string& text);
  /// Shows the label's translation.
  void SetTranslation(std::string text);
  /// In plain mode tags have no meaning: for whatever players type.
  void SetPlain(bool isPlain);
  /// A file in the fonts folder; empty for the game's own typeface.
  const std::string& GetFont() const { return font; }
  void SetFont(const std::string& file);
  /// Replaces the style's outline colour, or with nothing goes back to it.
  void OverrideOutlineColor(std::optional<engine::Color> color);

  /// The text as the player reads it.
  std::string ShownText() const;
  /// True when even the smallest size leaves the box.
  bool Overflows() const;
  /// What the letters cover, in the node's space; empty for no text.
  engine::Rect Ink() const;
  /// The target of the link at that point of the canvas, or "".
  std::string LinkAt(engine::Vec2 point) const;
  /// A point of the canvas that lies on the first link.
  std::optional<engine::Vec2> FirstLinkPlace() const;

  void Draw(engine::Painter& painter) const override;
  engine::Vec2 NaturalSize() const override;

 private:
  void Awake() override;
  const std::shared_ptr<const engine::TextBlock>& Block(engine::Vec2 box) const;
  std::shared_ptr<const engine::TextBlock> Layout(engine::Vec2 box) const;

  Setting<std::string> label{this, "text"};
  Setting<std::optional<std::string>> value{this, "value"};
  Setting<std::string> font{this, "font"};
  Setting<float> fontSize{this, "fontSize", 24};
  Setting<float> minSize{this, "minSize", 15};
  Setting<std::optional<engine::Color>> gradient{this, "gradient"};
  Setting<float> outline{this, "outline"};
  Setting<engine::Color> outlineColor{this, "outlineColor"};
  Setting<float> lip{this, "lip"};
  Setting<float> tracking{this, "tracking", 0.03F};
  Setting<float> lineHeight{this, "lineHeight", 1.2F};
  Setting<engine::Alignment> align{this, "align"};
  Setting<bool> wrap{this, "wrap"};
  Setting<bool> plain{this, "plain"};
  std::optional<engine::Color> outlineOverride;

  mutable std::shared_ptr<const engine::TextBlock> block;
  mutable engine::Vec2 blockBox{};
  mutable engine::Color blockColor;
  mutable std::optional<engine::Vec2> naturalSize;
};

}  // namespace ui
