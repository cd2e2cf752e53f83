#include "engine/engine.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/dispatcher.h"
#include "engine/base/faults.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/routine/routines.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvases.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer_events.h"

namespace peel {

// Each system may use those above it.
struct Engine::Systems {
  explicit Systems(const Options& options)
      : clock(options.virtualStart, options.virtualZone),
        random(options.seed),
        screen(options.screenWidth, options.screenHeight) {}

  Faults faults;
  Clock clock;
  SharedRandom random;
  Screen screen;
  Dispatcher dispatcher;
  Routines routines;
  Assets assets;
  Font font;
  Graphics graphics;
  Templates templates;
  Audio audio;
  Physics physics;
  Input input;
  Canvases canvases;
  Layouts layouts;
  PointerEvents pointerEvents;
  World world;
  TweenSystem tweens;
};

Engine::Engine(const Options& options) : systems(std::make_unique<Systems>(options)) {}

// Destroy steps may use any system, so the nodes go while all are still there.
Engine::~Engine() { systems->world.UnloadAll(); }

void Engine::RunFrame(double realSeconds) {
  Systems& s = *systems;
  s.clock.BeginFrame(realSeconds);
  s.input.BeginFrame();
  s.canvases.FitAll();
  s.world.UnloadRequestedScenes();
  s.dispatcher.RunDue();
  s.world.RunStarts();

  s.pointerEvents.Dispatch();
  s.physics.SyncContacts();

  s.world.RunUpdates();
  s.routines.Update();
  s.tweens.Update(s.clock.DeltaTime(), s.clock.RealDeltaTime());

  // What was made during this frame starts before it is first drawn.
  s.world.RunStarts();
  s.world.RunLateUpdates();
  s.world.RunDestruction();

  s.canvases.FitAll();  // Again, since a camera may have moved.
  s.layouts.Flush();
  s.graphics.Update();

  s.routines.EndFrame();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  systems->audio.SetPaused(paused);
  systems->world.NotifyPause(paused);
}

}  // namespace peel
