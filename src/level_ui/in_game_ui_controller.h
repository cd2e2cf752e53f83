#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "level_ui/hud/hud_board.h"
#include "level_ui/hud/hud_buttons.h"
#include "level_ui/hud/hud_canvases.h"
#include "level_ui/hud/hud_counters.h"
#include "level_ui/hud/hud_hearts.h"
#include "level_ui/hud/hud_power_ups.h"
#include "level_ui/hud/hud_result_buttons.h"
#include "level_ui/hud/hud_slider.h"
#include "level_ui/hud/hud_special_item.h"
#include "level_ui/hud/hud_weekly.h"

namespace peel {

/// The heads-up display of a level. Each group of widgets is a base class of its own; this one
/// orders their start-up, and does what involves several of them.
class InGameUIController : public SceneSingleton<InGameUIController>,
                           public HudCanvases,
                           public HudBoard,
                           public HudButtons,
                           public HudCounters,
                           public HudPowerUps,
                           public HudResultButtons,
                           public HudHearts,
                           public HudSpecialItem,
                           public HudWeekly {
 public:
  explicit InGameUIController(const HudView& view);

  bool IsWeeklyLeaderboardEnabled() const;
  /// Where a kind of level adds widgets of its own.
  const HudBarsView& Bars() const { return bars; }

  // ---- What covers the page, in world units

  /// The tray reaches up to the top of the caption on its edge.
  float GetBoardOffset() const;
  float GetTopBoardYPosition() const;
  float GetRectTopButtonsOffset() const;
  float GetRectBottomButtonsOffset() const;
  /// In screen points, how far below the top bar the hearts, a weekly game's combo, or a note that
  /// hangs there, reach over the page.
  float RoomBelowTopBar() const;
  /// A note that hangs below the top bar while play goes on, such as a lesson's beside a running
  /// power-up: while it shows, the page has room below it, and a first view that nothing has moved
  /// is framed again. Adding one twice is harmless.
  void AddNoteBelowTopBar(Ref<Node> note);
  /// In screen points, the part of the page that neither the top bar, the columns of buttons down
  /// each side nor the tray covers.
  Rect OpenScreenRect() const;

  // ---- The whole display leaving and returning

  bool IsAllInGameUIHiding() const { return isAllInGameUIHiding; }
  /// Whether the interface hides the tray alone, with the top and the bottom bar staying.
  bool IsOnlyBoardHiding() const { return isAllInGameUIHiding && isOnlyBoardHiding; }
  /// With `onlyHideBoard`, the top and the bottom bar stay.
  void HideInGameUIAnimation(float duration, bool onlyHideBoard);
  /// Brings the bars back without the tray, the shop or the city.
  void ShowInGameUIAfterEventLevelComplete(float duration, Callback<> onStart = {},
                                           Callback<> onComplete = {});
  void ShowInGameUIAnimationAfterHiding(float duration, Callback<> onStart = {},
                                        Callback<> onComplete = {});

  /// Dims the page behind the result, leaving the buttons in front.
  void ShowResultOverlay();

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  Routine SetupForLevelRoutine();
  Rect BoardCover() const;
  /// `alongside` runs as the bars start to move.
  void ShowBars(float duration, Callback<> onStart, Callback<> onComplete,
                std::function<void()> alongside);

  HudBarsView bars;
  std::vector<Ref<Node>> notesBelowTopBar;
  HudSlider slider;
  Sequence showInGameUISequence;
  Sequence hideInGameUISequence;
  bool isAllInGameUIHiding = false;
  bool isOnlyBoardHiding = false;
};

}  // namespace peel
