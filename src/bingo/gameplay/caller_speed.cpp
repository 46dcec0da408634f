/*
 * Two independent components deal with the caller-speed setting. One disables the setting's two
 * arrows when a session is initialized and enables them when it is cleared, driven purely by
 * BingoManager's events. The other answers a call to OpenSettings by hiding the hint and adding
 * the settings popup to the stack.
 */
#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "shell/dialogs/stackable_popups_manager.h"

namespace {

/// Locks the settings' caller-speed arrows while a round is on the table.
class CallerSpeedButton final : public engine::Component {
 private:
  void Start() override {
    BingoManager::Instance->SessionInitialized.Subscribe(this, &CallerSpeedButton::StartGame);
    BingoManager::Instance->SessionCleared.Subscribe(this, &CallerSpeedButton::QuitGame);
  }
  // The properties are ignored because the lock is the same for every kind of session.
  void StartGame(const SessionProperties& /*sessionProperties*/) { Unlock(false); }
  void QuitGame() { Unlock(true); }
  // Both arrows change together, so a round blocks stepping the speed in either direction.
  void Unlock(bool unlocked) {
    toggleNext->SetInteractable(unlocked);
    toggleBack->SetInteractable(unlocked);
  }

  Field<ui::Button> toggleNext{this, "toggleNext"};
  Field<ui::Button> toggleBack{this, "toggleBack"};
};

/// The hint that leads from card selection to the caller's speed in the settings.
class CallerSpeedHintPUP final : public engine::Component {
 public:
  void OpenSettings() {
    callerSpeedUIElement->Hide();
    StackablePopupsManager::Instance->AddPopup(Settings);
  }

 private:
  Field<ui::Popup> Settings{this, "Settings_PUP"};
  Field<ui::Element> callerSpeedUIElement{this, "callerSpeedUIElement"};
};

const engine::Registration<CallerSpeedButton> kButton("CallerSpeedButton");
// The method is registered along with the component under the name it is called by, so a rename
// must change both.
const engine::Registration<CallerSpeedHintPUP> kHint("CallerSpeedHintPUP",
                                                     {{"OpenSettings", &CallerSpeedHintPUP::OpenSettings}});

}  // namespace
