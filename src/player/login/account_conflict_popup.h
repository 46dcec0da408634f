#pragma once

#include "engine/scene/component.h"

namespace ui {
class Popup;
class Text;
}  // namespace ui

enum class AccountChoice { KeepCurrent, SwitchToOther };

/// Asks which account to play when the identity being linked already belongs to another.
class AccountConflictPopup final : public engine::Component {
 public:
  AccountConflictPopup();

  /// The back key is off until the player has chosen.
  void Ask(int currentLevel, int otherLevel, engine::Callback<const AccountChoice&> onChosen);
  void ConflictKeepCurrent() { Choose(AccountChoice::KeepCurrent); }
  void ConflictSwitchToOther() { Choose(AccountChoice::SwitchToOther); }

 private:
  void Start() override;
  void Choose(AccountChoice choice);

  Field<ui::Popup> accConflictPUP;
  Field<ui::Text> accConflictCurLevel;
  Field<ui::Text> accConflictOtherLevel;
  engine::Callback<const AccountChoice&> waiting;
};
