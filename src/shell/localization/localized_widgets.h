#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// Keeps a text's label in the player's language. Every text with a label gets one; a scene adds it by hand
/// only to give a prefix or a postfix.
class TMProLocalization final : public engine::Component {
 public:
  /// The label; empty once code has taken the text over.
  const std::string& GetKey() const { return MyText().Label(); }
  void ChangeText(const std::string& newText) {
    MyText().SetTranslation(*textPrefix + newText + *textPostfix);
  }

  /// Records the text's own font, the first time only.
  void GetDefault();
  void SetFontMaterial(const std::string& font) { MyText().SetFont(font); }
  void ResetFontMaterial() { MyText().SetFont(defaultFontAsset.value()); }

 private:
  ui::Text& MyText() const { return *Ref<ui::Text>(GetNode().Get<ui::Text>()); }

  Setting<std::string> textPrefix{this, "textPrefix"};
  Setting<std::string> textPostfix{this, "textPostfix"};
  std::optional<std::string> defaultFontAsset;
};

/// Keeps an image's picture in the player's language.
class ImageLocalization final : public engine::Component {
 public:
  const engine::Picture& GetKey() const { return spriteToTranslate; }
  void ChangeSprite(const engine::Picture& newSprite) {
    Ref<ui::Image>(GetNode().Get<ui::Image>())->SetPicture(newSprite);
  }

 private:
  Setting<engine::Picture> spriteToTranslate{this, "spriteToTranslate"};
};
