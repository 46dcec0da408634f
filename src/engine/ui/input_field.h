#pragma once

#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace ui {

/// A box that the player types into after tapping it. Tab goes on to the next one.
class InputField final : public Image, public TouchHandler {
 public:
  engine::Event<const std::string&> onValueChanged;

  const std::string& GetText() const { return typed; }
  /// Cut to the field's limit, counted in characters.
  void SetText(std::string_view text);
  void Focus();
  bool HasFocus() const { return focused == this; }

  bool TakesTaps() const override { return true; }

 private:
  void Awake() override;
  void OnDisable() override;
  void OnTap(const Touch& /*touch*/) override { Focus(); }
  void OnKey(Key key);
  void FocusNext();
  void Show();

  static inline Ref<InputField> focused;

  Field<Text> content{this, "content"};
  OptionalField<Node> placeholder{this, "placeholder"};
  Setting<int> limit{this, "limit", 40};
  Setting<bool> password{this, "password"};
  Setting<bool> multiline{this, "multiline"};
  /// Run by the Enter key.
  SceneAction submit{this, "submit"};
  std::string typed;
};

}  // namespace ui
