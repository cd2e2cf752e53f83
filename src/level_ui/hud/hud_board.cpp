/*
 * Runs the strip that holds the sticker cards: their spacing, the placed count, the instruction
 * that can stand in for it, and the second row used for staging. SetupBoard applies the app's
 * setting for the count and spaces the cards; UpdateBoardStickerUISpacing can be called again when
 * the screen's shape changes.
 */
#include "level_ui/hud/hud_board.h"

#include "engine/base/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/text.h"
#include "level_ui/tray/sticker_ui.h"
#include "shell/app_controller.h"

namespace peel {

float BoardStickerUISpacing(bool isPortrait, float rowWidth, float cardWidth) {
  constexpr float PortraitSpacing = -15;
  constexpr float WidestSpacing = 200;
  // Negative, so in portrait the cards' rectangles overlap by 15.
  if (isPortrait) return PortraitSpacing;
  // What the row has left after three cards and two gaps of the widest size, held between 0 and
  // 200. For cards 150 wide, a row of 1000 gives 1000 - 850 = 150, a row of 800 gives 0 and a row
  // of 1100 gives 200.
  return Clamp(rowWidth - (HudBoard::CardCount * cardWidth + 2 * WidestSpacing), 0.0f,
               WidestSpacing);
}

Node& HudBoard::BoardUI() const { return *view.boardUI; }

Node& HudBoard::Content() const { return *view.content; }

void HudBoard::SetupBoard() {
  if (!AppController::Instance()->TogglePlacedUI()) view.rectPlaced->SetActive(false);
  UpdateBoardStickerUISpacing();
}

void HudBoard::TintBoard(Color color) { view.backgroundBoard->SetColor(color); }

void HudBoard::SetCurrentPlacedSticker(int amount) {
  view.textCurrentPlaced->SetText(std::to_string(amount));
}

void HudBoard::SetTargetPlacedSticker(int amount) {
  view.textTargetPlaced->SetText(std::to_string(amount));
}

void HudBoard::SetIconTextBoard(GameMechanicMode gameMechanicMode) {
  view.iconTextPlaced->SetActive(gameMechanicMode == GameMechanicMode::Normal);
  view.iconTextFound->SetActive(gameMechanicMode == GameMechanicMode::Reverse);
}

void HudBoard::HideTextBoard() { view.rectPlaced->SetActive(false); }

void HudBoard::ShowTapTheStickerInstruction(bool value) {
  // With the count switched off, neither line is touched, so ending an instruction can't bring the
  // count back.
  if (!AppController::Instance()->TogglePlacedUI()) return;
  view.rectPlaced->SetActive(!value);
  view.rectTapTheSticker->SetActive(value);
}

void HudBoard::UpdateBoardStickerUISpacing() {
  // The first card's width stands for them all, so the row must have at least one child.
  const float spacing = BoardStickerUISpacing(Screen::Get().IsPortrait(), view.content->Size().x,
                                              view.content->Child(0).Size().x);
  view.content->Get<LinearLayout>().SetSpacing(spacing);
}

void HudBoard::SetupContentDummyOnRightSide(Callback<> onComplete) {
  HideContentDummy();
  // A tween of no length, whose completion shows the row only after the move. A first row at x = 0
  // and 900 wide puts the second at 900. The row is active before the caller's callback runs.
  TweenLocalMoveX(view.contentDummy, view.content->LocalPosition().x + view.content->Size().x, 0)
      .OnComplete([row = view.contentDummy, onComplete = std::move(onComplete)] {
        row->SetActive(true);
        onComplete();
      });
}

void HudBoard::HideContentDummy() { view.contentDummy->SetActive(false); }

void HudBoard::HideBoardUI() { view.boardUI->SetActive(false); }

}  // namespace peel
