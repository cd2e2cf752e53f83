#include "app/scenes.h"

#include "engine/scene/world.h"

namespace peel {

void DefineScenes(const JsonReader&) {
  // Not yet built: the application shell.
  World::Get().DefineScene("Main", [](Node&) {});
}

}  // namespace peel
