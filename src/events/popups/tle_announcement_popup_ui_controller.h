#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/player/records.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class EventController;
class ImageShineEffect;
class Slider;
class Text;
struct LevelMetadata;

namespace ui {
class PopupFrame;
}

/// A menu popup that announces one running event's book: how far the player got, the time left,
/// Close and Play. It opens by itself at most once a run (on the first-time road, at most once a
/// day across all events), and the event books window opens it on request. A kind answers which
/// event it announces and keeps its once-a-run flag; it may answer any other question its own way.
class TLEAnnouncementPopupUIController : public Component {
 public:
  /// When any announcement last showed, in Unix seconds of the server's clock.
  static constexpr std::string_view PrefsShowTleTimestamp = "daily_show_tle_ts";

  /// What it is drawn with. The popup's frame holds the overlay, the canvas, the window and
  /// buttonClose.
  struct Parts {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonPlay;
    Ref<ImageShineEffect> buttonPlayShineEffect;
    Ref<Slider> imageFillBar;
    Ref<Text> textTimer;
    Ref<Text> stickerCountText;
  };

  explicit TLEAnnouncementPopupUIController(Parts parts) : parts(std::move(parts)) {}

  /// Reloads the saved board, notes the time, and starts the countdown. Ignored while it shows.
  void Show();
  /// Ignored unless it shows.
  void Hide();
  bool IsShowing() const;
  /// Leaves the menu for the event's level, in the event's current year.
  virtual void Play();
  /// The bar and "placed/total".
  virtual void UpdateProgress();

  /// Whether the saved board has every sticker.
  bool IsLevelCompleted() const;
  static int64_t LastShownTimestamp();
  static int64_t CurrentTimestamp();
  bool IsDownloading() const;
  bool HasBeenCached() const;

 protected:
  /// The event that it announces; empty for one that is not a seasonal event.
  virtual Ref<EventController> Event() const = 0;
  virtual std::string GameSceneName() const;
  /// The event's book.
  virtual const LevelMetadata& Metadata() const;
  /// The board to show, for a kind without a seasonal event: by default the one last loaded.
  virtual std::optional<LevelInfo> CurrentLevelInfo();
  virtual bool IsEventOngoing() const;
  virtual int64_t EventEndsSeconds() const;
  virtual int64_t SessionSinceEventStart() const;
  /// One flag per kind for the whole run, shared by all its popups and menu visits.
  virtual bool HasRunOnStart() const = 0;
  virtual void SetHasRunOnStart(bool value) = 0;

  void OnStart() override;
  void OnDestroy() override;

  Parts parts;
  /// The event book's saved board, or none.
  std::optional<LevelInfo> levelInfo;

 private:
  void LoadLevelInfo();
  bool ShouldShowOnStart() const;
  Routine StartUpRoutine();
  Routine ShowRoutine();
  Routine UpdateTimerRoutine();
  enum class Mission { Started, Completed, Abandoned };
  void ReportMission(Mission status) const;

  RoutineHandle updateTimerRoutine;
};

}  // namespace peel
