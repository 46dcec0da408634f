#pragma once

#include "engine/scene/component.h"

class SocialLink;
namespace ui {
class Element;
class Popup;
class Slider;
class Text;
}  // namespace ui

/// The popup behind the header's portrait: who the player is, a few totals, and the tabs of the cosmetic
/// shops.
class ProfilePopup final : public engine::Component {
 public:
  /// One tab: the elements that show while it is open, and those that show while it is not.
  class ProfilePanel final : public engine::Component {
   public:
    ProfilePanel();
    void SetOpen(bool open);

   private:
    Fields<ui::Element> activeUIElements, unactiveUIElements;
  };

  static inline Ref<ProfilePopup> Instance;

  ProfilePopup();

  void OpenPanel(int panelIndex);
  void RequestLoginWithFacebook();

 private:
  void Awake() override;
  void Start() override { OpenPanel(0); }
  void OnPopupShow();
  void CountOnlineFriends();

  Field<ui::Popup> myPopup;
  Fields<ProfilePanel> panels;
  Field<SocialLink> socialLink;
  Field<ui::Slider> playerXPBar;
  Field<ui::Text> playerNameTXT, playerLevelTXT, playerXPTXT, playerIDTXT, playerMemberSinceTXT;
  Field<ui::Text> totalBingosTXT, totalCardsTXT, totalHOGObjectsTXT, activeFriendsTXT;
};
