#pragma once

#include "engine/scene/component.h"

namespace ui {
class Element;
class Text;
}  // namespace ui

/// The two helper switches of card selection: auto-daub, which costs a card, and auto-hint, which comes with
/// the top bet.
class HelperOptions final : public engine::Component {
 public:
  /// Back to auto-daub off, and auto-hint on if it is on offer.
  void Reset();
  void SwitchAutoDaub();
  void SwitchAutoHint();

  /// Only administrators ever see this switch.
  void OfferAutoDaub(bool offered);
  /// This switch shows only while auto-hint is on offer and auto-daub is off.
  void OfferAutoHint(bool offered);
  void ShowFreeAutoDaubs(int count);

  bool AutoDaub() const { return autoDaubHelper; }
  bool HintDisabled() const { return disableHintHelper; }
  bool AutoHintOnOffer() const { return autoHintRemote; }

 private:
  void ShowAutoHint(bool on);

  Field<ui::Element> autoDaubButtonUIE{this, "autoDaubButtonUIE"};
  Field<ui::Element> autoDaubOnUIE{this, "autoDaubOnUIE"};
  Field<ui::Text> freeAutoDaubTXT{this, "freeAutoDaubTXT"};
  Field<ui::Element> autoHintButtonUIE{this, "autoHintButtonUIE"};
  Field<ui::Element> autoHintOnUIE{this, "autoHintOnUIE"};
  Field<ui::Element> autoHintOffUIE{this, "autoHintOffUIE"};
  bool autoDaubHelper = false, disableHintHelper = true, autoHintRemote = false;
};
