#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

struct LevelMetadata;

/// The weekly tournament's board of one level.
// Not yet built: all of it. No scene has one.
class TournamentLevelUIController : public SceneSingleton<TournamentLevelUIController> {
 public:
  bool IsOpened() const { return false; }
  void Show(const LevelMetadata& /*metadata*/, bool /*isFromReplay*/) {}
  void Hide() {}
};

}  // namespace peel
