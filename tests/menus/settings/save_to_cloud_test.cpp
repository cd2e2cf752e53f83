/*
 * Checks that the save-to-cloud question pauses a level and that answering it lets the level go
 * on.
 */
#include "menus/books/book_cards_fixture.h"
#include "menus/settings/save_to_cloud_popup_confirmation_ui.h"
#include "puzzle/game_controller.h"

namespace peel {
namespace {

using SaveToCloudTest = BookCardsTest;

TEST_F(SaveToCloudTest, TheQuestionPausesALevelUntilItIsAnswered) {
  Boot();
  RunSeconds(2);
  SaveToCloudPopupConfirmationUI::Instance()->Show();
  // Shown a second time on purpose: a single answer must still lift the pause.
  SaveToCloudPopupConfirmationUI::Instance()->Show();
  RunSeconds(1);
  EXPECT_TRUE(GameController::Instance()->IsGamePaused());
  Tap(Part(Popup("SaveToCloudPopup"), "buttonNo"));
  EXPECT_FALSE(GameController::Instance()->IsGamePaused());
}

}  // namespace
}  // namespace peel
