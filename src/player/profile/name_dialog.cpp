#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/input_field.h"
#include "platform/profanity/profanity_filter.h"
#include "player/player_manager.h"
#include "player/profile/name_rules.h"
#include "shell/localization/localization_manager.h"

/// The dialog in which the player changes the display name.
class NameDialog final : public engine::Component {
 public:
  /// Shows what is wrong with the typed name, or sends it. The dialog stays open unless the backend accepts
  /// it.
  void ValidateName() {
    const CheckedName checked = CheckName(nameIF->GetText(), platform::ProfanityFilter(Mask, Sources));
    nameErrorTXT->SetText(checked.error.empty() ? "" : Translate(checked.error));
    if (checked.error.empty())
      PlayerManager::Instance->ChangePlayerName(checked.name, false, {this, &NameDialog::OnAnswer});
  }

 private:
  void Start() override { namePUP->OnShow.Subscribe(this, &NameDialog::OnShow); }

  void OnShow() {
    nameErrorTXT->SetText("");
    nameIF->SetText("");
    nameIF->Focus();
  }

  void OnAnswer(const Networking::INetworkResponse& answer) {
    if (!namePUP->Visible()) return;
    if (answer.HasErrors)
      return nameErrorTXT->SetText(Translate("*Your name could not be saved. Please try again."));
    ui::MenuManager::Instance->SetBackEnabled(true);
    ui::MenuManager::Instance->ClosePopup(*namePUP);
    onRenamed();
  }

  Field<ui::Popup> namePUP{this, "namePUP"};
  Field<ui::InputField> nameIF{this, "nameIF"};
  Field<ui::Text> nameErrorTXT{this, "nameErrorTXT"};
  /// What the profanity filter is set up with.
  Setting<int> Mask{this, "Mask"};
  Setting<std::vector<std::string>> Sources{this, "Sources"};
  SceneAction onRenamed{this, "onRenamed"};
};

namespace {
const engine::Registration<NameDialog> kRegistration("NameDialog",
                                                     {{"ValidateName", &NameDialog::ValidateName}});
}
