#pragma once

#include "engine/scene/component.h"

namespace ui {
class Text;
}  // namespace ui

/// The lobby's quests medal. Its countdown goes on while the lobby is hidden, since it also renews the
/// quests.
class QuestsButton final : public engine::Component {
 public:
  void RestartCountdown();

 private:
  void Tick();

  Field<ui::Text> questTimerTXT{this, "questTimerTXT"};
  SequenceHandle countdown;
};
