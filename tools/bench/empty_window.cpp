// The game's window showing frames of nothing: what the display and GL cost before any of the
// game's own start, which scripts/measure times the game's first frame against.
#include <cstdio>
#include <exception>

#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/host/window_host.h"

int main() {
  try {
    peel::Files files({});
    peel::WindowHost window("Peelpage");
    peel::Engine engine({.screenWidth = window.Width(), .screenHeight = window.Height()});
    window.Run(engine);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "peelpage-empty-window: %s\n", error.what());
    return 1;
  }
}
