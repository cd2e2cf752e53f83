/*
 * Puts a button over an ordinary level that jumps to a running event's level. AddTo builds the
 * nodes with both pills hidden and attaches the component. OnStart then either switches the node
 * off or adds the milestone, picks one pill and starts the routine that writes the countdown and
 * watches for the end. The event is looked up through Event each time it is needed, and the result
 * can be null.
 */
#include "events/popups/button_floating_event_level.h"

#include "core/kit/kit.h"
#include "core/levels/level.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "core/util/time_format.h"
#include "engine/assets/assets.h"
#include "engine/routine/wait_seconds_or_until.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "events/event_controller_helper.h"
#include "events/event_type.h"
#include "events/seasonal/event_board.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/game_controller_event.h"
#include "events/seasonal/milestone.h"
#include "puzzle/game_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 FloatingSize{190, 230};
constexpr float PictureSize = 150;
/// The pills keep inside the button, or the left one would reach the screen's edge.
constexpr float PillWidth = FloatingSize.x - 2 * space::Tiny;
constexpr float HideDelaySeconds = 1;

/// A Daily level, or a level whose board is full.
bool IsSelectedLevelDailyOrFinished() {
  const LevelMode* mode = LevelMode::FindById(Level::SelectedType());
  // A selected type that matches no mode counts as finished, so OnStart hides the button.
  if (!mode) return true;
  if (*mode == LevelMode::Daily) return true;
  const int64_t level = Level::GetSelected(*mode);
  const LevelMetadata* metadata = mode->LoadMetadata(level);
  // A level without metadata or saved progress counts as unfinished. With 40 stickers, 39 placed
  // ones keep the button and 40 hide it.
  return metadata && UserData::HasLevelInfo(*mode, level) &&
         metadata->CountPlacedStickers(UserData::LoadLevel(*mode, level).placedStickers) >=
             metadata->stickerCount;
}

}  // namespace

void ButtonFloatingEventLevel::AddTo(Node& parent, LevelEventType type) {
  const Ref<EventController> event = EventControllerHelper::Instance()->GetController(type);
  if (!event) return;
  Parts parts;
  const Element look = Stack{
      Picture(Assets::Get().LoadSprite(event->EventMetadata().thumbnailColored), Vec2(PictureSize))
          .At(anchor::Top, {0, -space::Tiny}),
      Pill({Line("", style::Caption.Colored(palette::White)).Name("textTime").Into(parts.textTime)})
          .Name("goCountdown")
          .Padding({space::Tiny, space::Tiny})
          .Width(PillWidth)
          .At(anchor::Bottom, {0, space::Tiny})
          .Hidden()
          .Into(parts.goCountdown),
      Pill({Line("Collect", style::Caption.Colored(palette::White))}, palette::Green)
          .Name("goCollect")
          .Padding({space::Tiny, space::Tiny})
          .Width(PillWidth)
          .At(anchor::Bottom, {0, space::Tiny})
          .Hidden()
          .Into(parts.goCollect),
  };
  const std::string name = "buttonFloating" + std::string(EventTypeName(type));
  Node& node = Element(name)
                   .Size(FloatingSize)
                   .With(ButtonWith("buttonSelect", tone::Plum, FloatingSize, look.Fill())
                             .Into(parts.buttonSelect))
                   .Build(parent);
  // The component copies parts, so it is added after Build has filled the references.
  node.Add<ButtonFloatingEventLevel>(parts, type);
}

Ref<EventController> ButtonFloatingEventLevel::Event() const {
  const Ref<EventControllerHelper> events = EventControllerHelper::Instance();
  return events ? events->GetController(type) : nullptr;
}

void ButtonFloatingEventLevel::OnStart() {
  const Ref<EventController> event = Event();
  // In each of these cases the node goes inactive before a milestone, a click handler or a routine
  // exists. The null test must stand before IsEventOngoing, which it guards.
  if (!World::Get().IsSceneLoaded(scenes::Game) || IsSelectedLevelDailyOrFinished() || !event ||
      !event->IsEventOngoing()) {
    GetNode().SetActive(false);
    return;
  }
  // CanCollectRewardPopup reads the milestone, so this comes first. The milestone's id and the
  // board that PlacedStickers counts both depend on the start year, which keeps claims and
  // progress to the same run of the event.
  milestone =
      &GetNode().Add<Milestone>(event->RewardTargetPoints(),
                                GameControllerEvent::MilestoneIdOf(*event, event->StartDateYear()));
  isCollectState = CanCollectRewardPopup();
  parts.goCollect->SetActive(isCollectState);
  parts.goCountdown->SetActive(!isCollectState);
  parts.buttonSelect->onClick.Connect(this, [this] { Button_OnClick(); });
  StartRoutine(UpdateRoutine());
}

// The event must exist here; OnStart has checked that before it asks.
int ButtonFloatingEventLevel::PlacedStickers() const {
  const Ref<EventController> event = Event();
  return static_cast<int>(LoadEventLevelInfo(*event, event->StartDateYear()).placedStickers.size());
}

// Needs the milestone that OnStart adds. It looks at the milestone before the current one, and at
// the current one too when that is the last. With targets 10, 20 and 30 and current index 1, 12
// placed stickers pass target 10, so an unclaimed index 0 gives true.
bool ButtonFloatingEventLevel::CanCollectRewardPopup() const {
  const Ref<EventController> event = Event();
  const std::vector<int>& targets = milestone->TargetPoints();
  if (targets.empty()) return false;
  const int last = static_cast<int>(targets.size()) - 1;
  const int current = milestone->GetCurrentMilestoneIndex();
  const int placed = PlacedStickers();
  const bool isRunning = event->IsEventOngoing();
  // A negative current index points back at the last milestone. Index 0 gives -1, which the test
  // below keeps from being used as an index.
  const int previous = current >= 0 ? current - 1 : last;
  const bool isWaiting =
      previous >= 0 && isRunning && placed >= targets[previous] && !milestone->IsClaimed(previous);
  // At the last index two rewards can be waiting: with index 2 and 30 placed, an unclaimed index 2
  // or an unclaimed index 1 is enough.
  if (current == last && isRunning && placed >= targets[current]) {
    return !milestone->IsClaimed(current) || isWaiting;
  }
  return isWaiting;
}

void ButtonFloatingEventLevel::SetTime(int64_t totalSeconds) {
  parts.textTime->SetText(LongExtensions::ToCustomTimeFormat(totalSeconds, false));
}

void ButtonFloatingEventLevel::HideButton() {
  // At the event's end, at once: nothing may show it once it is over.
  KillTweens(GetNode());
  GetNode().SetActive(false);
}

Routine ButtonFloatingEventLevel::UpdateRoutine() {
  for (;;) {
    const Ref<EventController> event = Event();
    // The event is fetched afresh each round, so a controller that has gone ends the routine just
    // as the event's end does.
    if (!event || !event->IsEventOngoing()) {
      HideButton();
      co_return;
    }
    if (!isCollectState) SetTime(event->GetEndsInSeconds());
    // The time left is written each second; the end is watched every frame.
    co_await WaitSecondsOrUntil(1, [event] { return !event->IsEventOngoing(); });
  }
}

void ButtonFloatingEventLevel::Button_OnClick() {
  const Ref<EventController> event = Event();
  if (!event) return;
  if (const Ref<GameController> level = GameController::Instance()) level->SkipPlayingMidGame();
  // The level is selected before the transition starts, so the scene being loaded finds the
  // event's level selected.
  Level::Select(LevelMode::Custom, event->LevelNumber());
  LoadingController::Instance()->SceneTransition(scenes::Game, event->GameSceneName(),
                                                 /*unloadAssets=*/false, nullptr, HideDelaySeconds,
                                                 LoadingController::LongWaitText);
}

}  // namespace peel
