#pragma once

#include "engine/scene/component.h"
#include "meta/rewards/reward_types.h"
#include "shell/localization/phrase.h"

namespace engine {
class Picture;
}
namespace ui {
class Group;
class Image;
class Popup;
class Text;
}  // namespace ui

/// The four shared dialogs. Titles, bodies and button labels are translation keys, and each opening replaces
/// the callbacks of the one before.
class DialoguePopups final : public engine::Component {
 public:
  static inline Ref<DialoguePopups> Instance;

  void OpenOKPopup(const std::string& title, const Phrase& body, engine::Callback<> onClosed = {});
  /// Any way of closing it but the OK button counts as cancel.
  void OpenOKCancelPopup(const std::string& title, const std::string& body, const std::string& ok,
                         const std::string& cancel, engine::Callback<> onOk,
                         engine::Callback<> onCancel = {});
  /// Tells what a video has granted. It lies over the open popup instead of replacing it.
  void OpenAdsOKPopup(const std::string& title, const Phrase& body, engine::Callback<> onClosed = {});
  /// The content and the price are shown as they stand.
  void OpenPackConfirmationPopup(const engine::Picture& packSprite, const std::string& contentTXT,
                                 const std::string& priceTXT, CurrencyType currencyType,
                                 engine::Callback<> onConfirm);

  // What the dialogs' own buttons and closings report.
  void ClosedOkPopup() { okPUPClosed(); }
  void ConfirmedOkCancelPopup();
  void CancelledOkCancelPopup();
  void ClosedAdsOkPopup() { adsPUPClosed(); }
  void ConfirmPacksPopup() { packPUPConfirmed(); }

 private:
  void Awake() override { Instance = this; }

  Field<ui::Popup> okPopup{this, "okPopup"};
  Field<ui::Text> okPUPTitleTXT{this, "okPUPTitleTXT"};
  Field<ui::Text> okPUPBodyTXT{this, "okPUPBodyTXT"};
  engine::Callback<> okPUPClosed;

  Field<ui::Popup> okCancelPopup{this, "okCancelPopup"};
  Field<ui::Text> okCancelPUPTitleTXT{this, "okCancelPUPTitleTXT"};
  Field<ui::Text> okCancelPUPBodyTXT{this, "okCancelPUPBodyTXT"};
  Field<ui::Text> okCancelPUPOkTXT{this, "okCancelPUPOkTXT"};
  Field<ui::Text> okCancelPUPCancelTXT{this, "okCancelPUPCancelTXT"};
  engine::Callback<> okCancelPUPOk, okCancelPUPCancelled;
  bool okCancelPUPConfirmed = false;

  Field<ui::Group> AdsUIEG{this, "AdsUIEG"};
  Field<ui::Text> AdsTitleTXT{this, "AdsTitleTXT"};
  Field<ui::Text> AdsBodyTXT{this, "AdsBodyTXT"};
  engine::Callback<> adsPUPClosed;

  Field<ui::Popup> packConfirmationPUP{this, "packConfirmationPUP"};
  Field<ui::Image> packIMG{this, "packIMG"};
  Field<ui::Image> packCurrencyIMG{this, "packCurrencyIMG"};
  Field<ui::Text> packContentTXT{this, "packContentTXT"};
  Field<ui::Text> packPriceTXT{this, "packPriceTXT"};
  engine::Callback<> packPUPConfirmed;
};
