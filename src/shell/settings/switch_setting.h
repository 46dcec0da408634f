#pragma once

#include "engine/menus/ui_element.h"

/// A stored choice that is on until the player switches it off, with one element to show for each state.
class SwitchSetting {
 public:
  SwitchSetting(engine::Component* owner, const char* key, const char* onField, const char* offField)
      : key(key), onElement(owner, onField), offElement(owner, offField) {}

  bool IsOn() const { return on; }
  void Load();
  void Show() const;
  /// Flips, shows and stores it.
  void Toggle();

 private:
  const char* key;
  engine::Field<ui::Element> onElement, offElement;
  bool on = true;
};
