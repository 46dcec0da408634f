#include "shell/analytics/player_facts.h"

PlayerFacts PlayerFacts::Current() {
  PlayerFacts facts;
  return facts;
}
