#pragma once

#include <string>

namespace peel {

/// The level of a seasonal event.
// Not yet built: the level and its scenes.
class GameControllerEvent {
 public:
  /// The year whose board the next event level opens.
  static const std::string& LevelYear() { return levelYear; }
  static void SetLevelYear(std::string year) { levelYear = std::move(year); }

 private:
  static inline std::string levelYear;
};

}  // namespace peel
