#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

/// Arms the delete button only while the confirmation word is typed exactly.
class AccountDeletionPUP final : public engine::Component {
 private:
  void Update() override;
  void OnDisable() override { deleteInputText->SetText(""); }

  Field<ui::Button> deleteBtn{this, "deleteBtn"};
  Field<ui::InputField> deleteInputText{this, "deleteInputText"};
  /// The button's two captions.
  Field<Node> armedCaption{this, "armedCaption"};
  Field<Node> unarmedCaption{this, "unarmedCaption"};
};
