#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/ambient.h"
#include "engine/base/date_time.h"

namespace peel {

/// Owns the engine's systems and runs them in order, one frame at a time. It knows nothing of
/// windows: the host, the driver or a test decides when a frame happens. Needs a `Files`.
class Engine : public Ambient<Engine> {
 public:
  struct Options {
    int screenWidth = 540;
    int screenHeight = 960;
    uint64_t seed = 1;
    /// Where a virtual device clock starts; without one the machine's clock is used.
    std::optional<DateTime> virtualStart;
    /// The virtual device's time zone, ahead of UTC.
    TimeSpan virtualZone;
  };

  explicit Engine(const Options& options);
  ~Engine();

  /// Runs one frame, `realSeconds` after the last.
  void RunFrame(double realSeconds);

  /// Sends the app to the background or brings it back. Whoever runs frames stops meanwhile.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused; }

 private:
  struct Systems;

  std::unique_ptr<Systems> systems;
  bool isPaused = false;
};

}  // namespace peel
