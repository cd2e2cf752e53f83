/*
 * Commands that steer the running game and measure it: time, opening levels, saved values,
 * services, screen size, pictures and figures. AppCommands maps each command's word to a function,
 * which takes its arguments in order and returns the fields of the reply. What cannot be done is
 * thrown as a CommandError. Step, Ready, Open and Resize run the game through the driver before
 * they return.
 */
#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "core/save/secure_prefs.h"
#include "drive/commands.h"
#include "drive/game_state.h"
#include "drive/process_memory.h"
#include "engine/assets/texture.h"
#include "engine/base/clock.h"
#include "engine/base/faults.h"
#include "engine/base/screen.h"
#include "engine/render/gl_context.h"
#include "engine/render/gpu/gpu_device.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "events/daily/daily_challenges_controller.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "platform/local/local_services.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

// Ready and Open share this limit for their waits.
constexpr double ReadyLimitSeconds = 60;

// Zero is allowed; only negative time is refused.
EventData Step(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Number();
  if (seconds < 0) throw CommandError("Time only runs forward; use clock to turn it back");
  driver.RunSeconds(seconds);
  return {};
}

// The reply names the scene that became ready and passes on the seconds that RunUntil returned.
EventData Ready(Driver& driver, Arguments&) {
  const double seconds = driver.RunUntil(&IsGameReady, ReadyLimitSeconds, "a scene to be ready");
  return {{"scene", CurrentScene()}, {"seconds", seconds}};
}

/// The scene that plays a level: an event's book plays in its event's own, the advent tree in its.
std::string SceneOf(const LevelMode& mode, int number) {
  // Only the Custom mode needs its level looked at; the other modes play in the ordinary game
  // scene. A Custom level that is neither the advent's nor the current one of a listed event plays
  // there too.
  if (mode != LevelMode::Custom) return scenes::Game;
  // Used without a null check, because Open has already refused levels that have no metadata.
  if (mode.LoadMetadata(number)->levelEventType == LevelEventType::Advent) return scenes::GameTree;
  for (const Ref<EventController>& event : EventControllerHelper::Instance()->EventDataList()) {
    if (event->LevelNumber() == number) return event->GameSceneName();
  }
  return scenes::Game;
}

/// Picks the latest day that plays that Daily book, as a tap on the calendar would.
void SelectDayOf(int number) {
  DailyChallengesController& daily = *DailyChallengesController::Instance();
  daily.ActualizeElapsedDay();
  // Walks back one day at a time from the current one. Levels are numbered from 1 but indexed from
  // 0, so book 5 is the latest day whose index is 4. If no day matches, the walk stops at day 0,
  // and that is selected.
  int day = daily.UnixDays();
  while (day > 0 && DailyChallengesController::GetLevelIndex(day) != number - 1) --day;
  daily.SetSelectedUnixDays(day);
}

EventData Open(Driver& driver, Arguments& arguments) {
  const std::string modeId = arguments.Word();
  const int number = arguments.Int();
  const LevelMode* mode = LevelMode::FindById(modeId);
  if (!mode) throw CommandError("There is no level mode " + modeId);
  // The range is tested first, so metadata is never asked for with a number below 1.
  if (number < 1 || !mode->LoadMetadata(number)) throw CommandError("That mode has no such level");

  // The transition below needs the name of the scene it leaves, so one has to be showing first.
  driver.RunUntil(&IsSceneShowing, ReadyLimitSeconds, "a scene to leave");
  // Selecting under the cover keeps an open level from saving itself as the new one.
  const auto select = Callback<>::Unowned([mode, number] {
    // Progress is saved before Select, while the level being left is still the selected one.
    TibController::Instance()->SaveProgress();
    // No player could leave while an animation holds the input; the driver can.
    TibController::Instance()->EnableInput();
    Level::Select(*mode, number);
    if (*mode == LevelMode::Daily) SelectDayOf(number);
  });
  // No frames are run after this call, so a script should send "ready" before it relies on the new
  // scene.
  LoadingController::Instance()->SceneTransition(CurrentScene(), SceneOf(*mode, number), true,
                                                 select);
  return {};
}

// The null value stands both for a key that is not there and for a store that is not loaded yet,
// so neither looks like an empty string.
EventData Get(Driver&, Arguments& arguments) {
  const std::string key = arguments.Rest();
  if (!SecurePrefs::IsInitialized() || !SecurePrefs::HasKey(key)) return {{"value", nullptr}};
  return {{"value", SecurePrefs::GetString(key)}};
}

/// As a restored copy would: whatever reads it at start sees it at the next launch.
EventData Set(Driver&, Arguments& arguments) {
  const std::string key = arguments.Word();
  const std::string value = arguments.Rest();
  // Get answers null in this state, but a write has to fail aloud, or the caller would believe
  // that the value was kept.
  if (!SecurePrefs::IsInitialized()) throw CommandError("The save store is not loaded yet");
  SecurePrefs::SetString(key, value);
  return {};
}

// A template, so that "pause" and "resume" each get a plain function with the signature the
// command table takes.
template <bool IsPaused>
EventData SetPaused(Driver&, Arguments&) {
  Engine::Get().SetPaused(IsPaused);
  return {};
}

EventData MoveClock(Driver& driver, Arguments& arguments) {
  // An optional first word picks one clock: "device 60" moves only the device's by a minute,
  // "server 60" only the server's, and a bare "60" moves both. Once "device" is taken, "server" is
  // not looked for.
  const bool isDeviceOnly = arguments.TakeIf("device");
  const bool isServerOnly = !isDeviceOnly && arguments.TakeIf("server");
  const TimeSpan shift = TimeSpan::FromSeconds(arguments.Number());
  // The device's shift comes first, then the server's; a clock that is not meant gets an empty
  // shift.
  driver.ShiftClocks(isServerOnly ? TimeSpan() : shift, isDeviceOnly ? TimeSpan() : shift);
  // Where both clocks now stand, to the millisecond, so that a test can aim at a moment.
  const auto unixSeconds = [](DateTime time) {
    // Divides as doubles, since whole numbers would lose the fraction of a second.
    return static_cast<double>((time - DateTime::UnixEpoch()).Ticks()) / TimeSpan::TicksPerSecond;
  };
  return {{"device", unixSeconds(Clock::Get().UtcNow())},
          {"server", unixSeconds(driver.Services().GetServerClock().UtcNow())}};
}

EventData SwitchService(Driver& driver, Arguments& arguments) {
  // Read in a statement of its own, because C++ does not fix the order in which two arguments of
  // one call are evaluated, and the service has to be taken before its mode.
  const std::string service = arguments.Word();
  driver.SetServiceMode(service, arguments.Word());
  return {};
}

EventData Resize(Driver& driver, Arguments& arguments) {
  const int width = arguments.Int();
  const int height = arguments.Int();
  // The smaller side is held to the lower limit and the larger to the upper, so two tests cover
  // both sides.
  if (std::min(width, height) < 1 || std::max(width, height) > Driver::LargestSide) {
    throw CommandError("No screen has that size");
  }
  Screen::Get().Resize(width, height);
  // Gives the game frames at the new size before the reply, so that a following "shot" does not
  // picture the old one.
  driver.RunFrames();
  return {};
}

EventData Shot(Driver&, Arguments& arguments) {
  const std::string path = arguments.Rest();
  Files::Get().Write(path, Graphics::Get().Screenshot().EncodePng(/*keepAlpha=*/false));
  return {};
}

/// What the GPU holds, which is nothing until a frame has been drawn.
size_t DrawnTextureBytes() {
  // Asks whether the context exists first, so that "stats" also works before anything was drawn.
  return GlContext::Exists() ? GlContext::Require().Device().TextureBytes() : 0;
}

EventData Stats(Driver& driver, Arguments&) {
  // Keeps the error count of the previous call, so each reply tells only the new ones: counts of 5
  // and then 7 are reported as 5 and 2. The std::exchange below returns the old count while
  // storing the new.
  static int reportedErrors = 0;
  const int errors = Faults::Get().Count();
  const FrameMeter::Figures figures = driver.Meter().Take();
  return {{"frames", figures.frames},
          {"cpuMsMedian", figures.cpuMsMedian},
          {"cpuMsP99", figures.cpuMsP99},
          {"cpuMsMax", figures.cpuMsMax},
          {"cpuMsMaxUncovered", figures.cpuMsMaxUncovered},
          {"drawCalls", Graphics::Get().DrawCalls()},
          {"allocations", figures.allocations},
          {"allocatingFrames", figures.allocatingFrames},
          {"objects", World::Get().NodeCount()},
          {"tweens", TweenSystem::Get().Count()},
          {"routines", Routines::Get().Count()},
          {"textureBytes", Texture::TotalBytes()},
          {"drawnTextureBytes", DrawnTextureBytes()},
          {"memoryBytes", ProcessMemory("VmRSS")},
          {"peakMemoryBytes", ProcessMemory("VmHWM")},
          {"errors", errors - std::exchange(reportedErrors, errors)}};
}

}  // namespace

CommandTable AppCommands() {
  return {{"step", Step},
          {"ready", Ready},
          {"open", Open},
          {"get", Get},
          {"set", Set},
          {"pause", SetPaused<true>},
          {"resume", SetPaused<false>},
          {"clock", MoveClock},
          {"service", SwitchService},
          {"resize", Resize},
          {"shot", Shot},
          {"stats", Stats}};
}

}  // namespace peel
