/*
 * Boots the game with chosen live-ops fields, writes level records straight into UserData and
 * opens the real menu to read and tap its cards. A test boots first, then stores its records, then
 * calls OpenMenu. Calling that again loads the menu anew and so shows what was really kept.
 */
#pragma once

#include <numeric>

#include <fmt/core.h>

#include "core/kit/element.h"
#include "core/levels/level.h"
#include "core/widgets/tab_controller.h"
#include "engine/ui/text.h"
#include "events/daily_reward/daily_reward_ui_controller.h"
#include "menus/books/book_ui.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_switch_ui.h"
#include "menus/tabs/menu_ui.h"
#include "support/game_test.h"
#include "support/overlay_taps.h"

namespace peel {

/// A test of the cards in the real menu.
class BookCardsTest : public GameTest {
 protected:
  static constexpr std::string_view Classic = R"("linearFtue": 0)";
  static constexpr std::string_view NewOriginal =
      R"("premiumEnabled": 1, "permanentNoAdsEnabled": 1)";

  /// Starts the game with these fields of the live-ops configuration.
  void BootWith(std::string_view fields) {
    // fmt turns each doubled brace into a single one, and the innermost pair takes the fields. An
    // empty string gives an empty gameConfiguration.
    Boot(fmt::format(R"({{"liveOps": {{"gameConfiguration": {{{}}}}}}})", fields));
  }

  void OpenMenu(double settleSeconds = 1) {
    World& world = World::Get();
    // Whichever scene is active is unloaded, so this works from a level as well as from the menu
    // itself.
    world.UnloadScene(world.ActiveScene().Name());
    RunFrames();
    world.LoadScene("Menu");
    RunSeconds(settleSeconds);
    // The login calendar opens by itself on the premium road; these tests look behind it.
    if (const auto loginRewards = DailyRewardUIController::Instance();
        loginRewards && loginRewards->IsShowing()) {
      loginRewards->Hide();
      RunSeconds(0.5);
    }
  }

  static const MenuView& Menu() { return MainMenuUIController::Instance()->View(); }

  void OpenHomePage(Ref<MenuSwitchUI> modeSwitch) {
    Menu().tabControllerHome->SelectPage(modeSwitch);
    RunSeconds(0.5);
  }

  // Records the stickers 0 to count - 1 as placed, so 3 gives 0, 1 and 2. It does not complete the
  // level, even with every sticker in. A negative count would become a huge size in the cast.
  static void Fill(const LevelMode& mode, int level, int count) {
    LevelInfo record;
    record.placedStickers.resize(static_cast<size_t>(count));
    std::iota(record.placedStickers.begin(), record.placedStickers.end(), 0);
    UserData::SaveLevel(mode, level, record);
  }

  static void Win(const LevelMode& mode, int level) {
    Fill(mode, level, mode.LoadMetadata(level)->stickerCount);
    Level::Complete(mode, level, 1, 0);
  }

  static BookUI& Card(Node& list, const LevelMode& mode, int level) {
    return ui::PartOf(list, fmt::format("book_{}_{}", mode.id, level)).Get<BookUI>();
  }

  static Node& Part(AnyNode whole, std::string_view name) { return ui::PartOf(*whole, name); }
  static bool Shows(AnyNode whole, std::string_view name) { return IsShown(Part(whole, name)); }
  static std::string TextOf(AnyNode whole, std::string_view name) {
    // Hidden text is found too, so use Shows when visibility matters.
    return Part(whole, name).FindInChildren<Text>(Search::IncludeInactive)->GetText();
  }
  static Node& Popup(std::string_view name) { return Part(World::Get().ActiveScene(), name); }

  /// With a finger, then lets what it started settle.
  void Tap(AnyNode node, double settleSeconds = 1) {
    // The list scrolls first and a frame passes, because the tap point is taken from where the
    // node is then.
    ScrollIntoView(*node);
    RunFrames();
    Input::Get().QueuePress(TapPointOf(*node).value());
    Input::Get().QueueRelease();
    RunSeconds(settleSeconds);
  }

  // The longer wait leaves time for the video and for what it pays.
  void WatchVideoOf(AnyNode node) { Tap(node, 6); }
};

}  // namespace peel
