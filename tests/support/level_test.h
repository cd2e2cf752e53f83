#pragma once

#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "core/util/screen_utils.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/level_parts.h"
#include "support/game_test.h"

namespace peel {

/// A test inside a level of the whole game, with a finger and every part of the level in reach.
class LevelTest : public GameTest {
 protected:
  static GameController& Game() { return *GameController::Instance(); }
  static CameraController& View() { return *CameraController::Instance(); }

  /// Leaves the open scene without saving it, and starts that level in a level scene. `prepare`
  /// runs once it has woken, ahead of its start.
  void Open(const LevelMode& mode, int number, const std::function<void()>& prepare = {},
            const std::string& scene = "Game") {
    World& world = World::Get();
    world.UnloadScene(world.ActiveScene().Name());
    RunFrames();
    Level::Select(mode, number);
    world.LoadScene(scene);
    if (prepare) prepare();
    RunFrames(3);
  }

  /// The stickers of the open cards, from the left.
  static std::vector<int> TrayStickers() {
    std::vector<int> stickers;
    for (const Ref<StickerUI>& card : Game().Tray().StickerUIs()) {
      if (!card->IsFilled()) stickers.push_back(card->StickerIndex());
    }
    return stickers;
  }

  static Vec2 SlotPoint(int sticker) {
    return VectorUtils::ToScreenPoint(Game().Page().Slot(sticker).GetNode().WorldPosition());
  }
  static Vec2 CardPoint(int sticker) {
    return ScreenRectOf(Game().Tray().OpenCardOf(sticker)->GetNode()).Center();
  }

  void Press(Vec2 point) {
    Input::Get().QueuePress(point);
    RunFrames();
  }
  void Move(Vec2 point) {
    Input::Get().QueueMove(point);
    RunFrames();
  }
  void Release() {
    Input::Get().QueueRelease();
    RunFrames(2);
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  /// Takes a sticker from its card and holds the piece over a screen point.
  void Hold(int sticker, Vec2 point) {
    const Vec2 grip = CardPoint(sticker);
    Press(grip);
    Move(point + grip -
         VectorUtils::ToScreenPoint(Game().Drag().Piece()->GetNode().WorldPosition()));
  }
  void Drop(int sticker, Vec2 point) {
    Hold(sticker, point);
    Release();
  }

  /// Brings a slot of the main page as near the middle of the screen as the camera allows.
  void LookAt(int sticker) {
    View().LoadCameraSettings(Game().Page().Slot(sticker).GetNode().WorldPosition(),
                              View().OrthoSize());
    View().UpdateBoundaryAndClampPosition();
    RunFrames();
  }
  void Place(int sticker) {
    if (Game().Page().IsOnMainPage(sticker)) LookAt(sticker);
    Drop(sticker, SlotPoint(sticker));
    EXPECT_TRUE(Game().Page().Slot(sticker).IsFilled()) << "sticker " << sticker;
  }

  /// Stores a record of a level in which all but these stickers are placed.
  static void SaveAllBut(const LevelMode& mode, int number, std::vector<int> missing) {
    LevelInfo record{.orthoSize = CameraController::DefaultZoomOutMax};
    for (int index = 0; index < mode.LoadMetadata(number)->stickerCount; ++index) {
      if (std::ranges::count(missing, index) == 0) record.placedStickers.push_back(index);
    }
    UserData::SaveLevel(mode, number, record);
  }
};

}  // namespace peel
