#include "player/login/account_conflict_popup.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<AccountConflictPopup> kRegistration(
    "AccountConflictPopup", {{"ConflictKeepCurrent", &AccountConflictPopup::ConflictKeepCurrent},
                             {"ConflictSwitchToOther", &AccountConflictPopup::ConflictSwitchToOther}});

std::string LevelText(int level) { return Translate("Level") + " " + std::to_string(level); }

}  // namespace

AccountConflictPopup::AccountConflictPopup()
    : accConflictPUP(this, "accConflictPUP"),
      accConflictCurLevel(this, "accConflictCurLevel"),
      accConflictOtherLevel(this, "accConflictOtherLevel") {}

void AccountConflictPopup::Start() {
  // Another popup may take this one's place, and the login must not wait for ever.
  accConflictPUP->OnHide.Subscribe(this, &AccountConflictPopup::ConflictKeepCurrent);
}

void AccountConflictPopup::Ask(int currentLevel, int otherLevel,
                               engine::Callback<const AccountChoice&> onChosen) {
  // A second link that meets a conflict while the first waits: the first keeps its account, as it would if
  // another popup took this one's place, so that it ends and lets go of its waiting indicator.
  if (waiting) std::exchange(waiting, {})(AccountChoice::KeepCurrent);
  waiting = onChosen;
  accConflictCurLevel->SetText(LevelText(currentLevel));
  accConflictOtherLevel->SetText(LevelText(otherLevel));
  ui::MenuManager::Instance->OpenPopup(*accConflictPUP);
  ui::MenuManager::Instance->SetBackEnabled(false);
}

void AccountConflictPopup::Choose(AccountChoice choice) {
  std::exchange(waiting, {})(choice);
  ui::MenuManager::Instance->SetBackEnabled(true);
}
