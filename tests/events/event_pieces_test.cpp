/*
 * Checks two small pieces of the event screens: the static tool and round counters, which change
 * through direct calls and raised events, and the button that shrinks while it is held.
 */
#include <gtest/gtest.h>

#include "events/clicker/event_user_items.h"
#include "events/lobby/event_button.h"
#include "support/game_test.h"

namespace {

class EventPieces : public GameTest {};

TEST_F(EventPieces, HeldItemsCountRoundsAndNeverReadBelowZeroTools) {
  LoadScene("<EventUserItems/>");
  for (const auto& [tools, read] : {std::pair{-3, 0}, {0, 0}, {1, 1}, {7, 7}}) {
    EventUserItems::eventToolsCount = tools;
    // A count below zero is brought up to 0 by the time the raised event returns; other counts
    // stay as they are.
    EventUserItems::UserToolsCountDownEvent.Raise();
    EXPECT_EQ(EventUserItems::eventToolsCount, read) << tools;
  }
  // The counter is static and outlives a scene, so it is reset before the counting starts.
  EventUserItems::RoundReset();
  EventUserItems::RoundUp();
  EventUserItems::RoundUp();
  EXPECT_EQ(EventUserItems::currentRound, 2);
  EventUserItems::RoundResetEvent.Raise();
  EXPECT_EQ(EventUserItems::currentRound, 0);
}

TEST_F(EventPieces, AnEventButtonDipsOnPressAndComesBackOnRelease) {
  LoadScene(R"(<EventButtonScale id="pressed" size="110"/>)");
  auto& scale = Get<EventButtonScale>("pressed");
  scale.ScaleDown();
  EXPECT_FLOAT_EQ(NodeWithId("pressed").Scale().x, EventButtonScale::kPressedScale);
  scale.ScaleUp();
  EXPECT_FLOAT_EQ(NodeWithId("pressed").Scale().x, 1.0F);
  EXPECT_FLOAT_EQ(NodeWithId("pressed").Scale().y, 1.0F);
}

}  // namespace
