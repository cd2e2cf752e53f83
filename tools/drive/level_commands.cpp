/*
 * Reports on the open level and plays it. Describe only reads the game's controllers and runs no
 * frames, while Place and Misplace hand the work to a LevelPlayer, which runs the game through the
 * driver. All three throw CommandError when no level is open, and the table at the end makes them
 * known by name.
 */
#include "ads/blimp/blimp_controller.h"
#include "core/levels/level_mode.h"
#include "core/util/screen_utils.h"
#include "drive/commands.h"
#include "drive/level_player.h"
#include "drive/widgets.h"
#include "engine/base/screen.h"
#include "events/advent/tree/game_controller_tree.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/book.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/play/sticker_tray.h"
#include "puzzle/reveal/comic_strip_controller.h"

namespace peel {
namespace {

/// The slots of the open page that show on screen, by what they show: the outline and the number,
/// or the sticker on the slot. On the advent tree, its places: a free one by the ring that lights
/// on it while an ornament is held.
std::vector<EventData> ShownSlots(const GameController& level) {
  // An open nested book hides the main one from the list: only slots of the book chosen here are
  // reported.
  const Ref<Book> book = level.CurrentNestedBook() ? level.CurrentNestedBook() : level.MainBook();
  const bool isTree = dynamic_cast<const GameControllerTree*>(&level) != nullptr;
  std::vector<EventData> slots;
  for (int index = 0; book && index < level.Page().StickerCount(); ++index) {
    const StickerSlot& slot = level.Page().Slot(index);
    // A slot with no book of its own counts as the main book's.
    const Ref<Book> parent = slot.BookParent() ? slot.BookParent() : level.MainBook();
    if (slot.IsHidden() || parent != book) continue;
    const std::optional<Rect> rect =
        isTree && !slot.IsFilled()
            ? ScreenRectThroughCamera(slot.GetNode(), slot.GetSpriteRenderer().Bounds())
            : VisibleDrawnRectOf(slot.GetNode());
    if (rect) {
      // Numbers start at 1 here, while Describe's tray gives sticker indices from 0: off the
      // advent tree, tray entry 4 belongs in the slot numbered 5.
      slots.push_back({{"number", index + 1}, {"rect", WindowRect(*rect)}});
    }
  }
  return slots;
}

EventData Describe(Driver&, Arguments&) {
  const Ref<GameController> level = GameController::Instance();
  if (!level || !level->HasSimulationStarted()) throw CommandError("No level is open");

  std::vector<int> tray;
  // A filled card has no sticker left to give, so only the open ones are listed.
  for (const Ref<StickerUI>& card : level->Tray().StickerUIs()) {
    if (!card->IsFilled()) tray.push_back(card->StickerIndex());
  }
  const auto openStrips = std::ranges::count_if(
      level->MainBook()->content.comicStrips,
      [](const ComicStrip& strip) { return strip.comicStripController->IsUnlocked(); });
  const CameraController& camera = *CameraController::Instance();
  // Stays null in the answer when there is no blimp controller.
  EventValue blimp = nullptr;
  if (const Ref<BlimpController> airship = BlimpController::Instance()) {
    // Where to tap it, in the driver's points from the top left.
    const Vec2 point = VectorUtils::ToScreenPoint(airship->View().icon->GetNode().WorldPosition());
    // The engine's y runs upward: at a height of 2000, a y of 1500 is reported as 500.
    const float height = Screen::Get().Size().y;
    blimp = EventData{{"enabled", airship->IsEnabled()},
                      {"visible", airship->IsVisible()},
                      {"moving", airship->IsMoving()},
                      {"point", std::vector{point.x, height - point.y}}};
  }
  return {{"mode", level->CurrentLevelMode().id},
          {"number", level->CurrentLevel()},
          {"placed", level->PlacedStickersCount()},
          {"total", level->MaxPlacedStickersCount()},
          {"tray", tray},
          {"finished", level->IsFinished()},
          {"paused", level->IsGamePaused()},
          {"nested", static_cast<bool>(level->CurrentNestedBook())},
          {"strips", openStrips},
          {"view", std::vector{camera.Position().x, camera.Position().y, camera.OrthoSize()}},
          {"slots", ShownSlots(*level)},
          {"blimp", blimp}};
}

EventData Place(Driver& driver, Arguments& arguments) {
  const bool isAll = arguments.TakeIf("all");
  // "place" alone places one sticker and "place 3" three. The number is read before the player is
  // made, so a bad one fails before any frame runs.
  const int count = isAll || arguments.IsEmpty() ? 1 : arguments.Int();
  LevelPlayer player(driver);
  // With "all", a level that is already done is no error, whereas a count larger than what is left
  // makes PlaceOne throw once the stickers run out.
  for (int done = 0; isAll ? !player.IsDone() : done < count; ++done) player.PlaceOne();
  // In a reverse level the level's own count trails the recorded one until the peel ends, so
  // without this wait the answer could be too low.
  player.AwaitCounter();
  return {{"placed", GameController::Instance()->PlacedStickersCount()}};
}

EventData Misplace(Driver& driver, Arguments&) {
  // Making the player already waits for a scene to show and checks that a level is open.
  LevelPlayer(driver).Misplace();
  return {};
}

}  // namespace

CommandTable LevelCommands() {
  return {{"level", Describe}, {"place", Place}, {"misplace", Misplace}};
}

}  // namespace peel
