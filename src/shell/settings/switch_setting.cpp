/*
 * Keeps an on/off choice as 1 or 0 in the preferences; a missing key loads as on, any number but 1
 * as off.
 */
#include "shell/settings/switch_setting.h"

#include "engine/system/prefs.h"

void SwitchSetting::Load() { on = engine::Prefs::GetInt(key, 1) == 1; }

void SwitchSetting::Show() const {
  onElement->ChangeVisibility(on);
  offElement->ChangeVisibility(!on);
}

void SwitchSetting::Toggle() {
  on = !on;
  Show();
  engine::Prefs::SetInt(key, on ? 1 : 0);
}
