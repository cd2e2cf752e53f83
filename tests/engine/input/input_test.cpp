/*
 * Queues touch events and steps through frames to see how the queue is shared out among them.
 * BeginFrame takes the next part of the queue, and the getters then describe that frame alone.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace peel {
namespace {

TEST(InputTest, TapsThatArriveWithinOneFrameAreEachSeenWhereTheyHappened) {
  Input input;
  for (const float x : {10.0f, 50.0f}) {
    input.QueuePress({x, 0});
    input.QueueMove({x + 5, 0});
    input.QueueRelease();
  }
  for (const float x : {10.0f, 50.0f}) {
    // A press ends its frame, so the position is still 10 and not the 15 of the move. The move and
    // the release come together in the next frame.
    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressed() && !input.PointerReleased());
    EXPECT_EQ(input.PointerPosition().x, x);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerReleased() && !input.PointerHeld());
    EXPECT_EQ(input.PointerPosition().x, x + 5);
  }
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_FALSE(input.PointerReleased());
}

TEST(InputTest, AThirdFingerIsIgnoredAndTheSecondNeverBecomesThePointer) {
  Input input;
  for (const int finger : {7, 8, 9}) input.QueuePress({finger, 0}, finger);
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 2);

  input.QueueRelease(7);
  input.BeginFrame();
  EXPECT_TRUE(input.PointerReleased());
  input.QueueRelease(8);
  input.BeginFrame();
  // A finger still counts in the frame of its release, while finger 7 has gone by now.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].finger, 8);
  EXPECT_FALSE(input.PointerReleased());
}

TEST(InputTest, TheDeltasOfAPinchAddUpToItsSpread) {
  Input input;
  input.QueuePinch({200, 200}, 100, 2);
  float spread = 0;
  while (input.HasQueuedEvents()) {
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    // Movement shared by both fingers cancels out, leaving the change in their distance.
    spread += input.Touches()[1].delta.x - input.Touches()[0].delta.x;
  }
  EXPECT_FLOAT_EQ(spread, 100);
}

}  // namespace
}  // namespace peel
