#pragma once

#include <cstdint>

namespace peel {

class LevelMode;

/// The roads from the menu into a level. Reached through MainMenuUIController.
class LevelStarter {
 public:
  /// Opens the level, or the replay popup when it is finished.
  static void Play(const LevelMode& levelMode, int level);
  /// The same for each mode. Normal and Premium books are remembered for the way back.
  static void Play(int level);
  static void PlayCollection(int level);
  static void PlayPremium(int level);
  static void PlayVIP(int level);
  static void PlayMember(int level);

  /// Opens a finished level to look at, and can have its picture saved as soon as it shows.
  static void Preview(const LevelMode& levelMode, int level, bool shouldDownloadImageOnInit);
  /// Selects the level and changes scene, with no question asked.
  static void OpenLevel(const LevelMode& levelMode, int level);

  /// Whether the board is full and its win was paid. A player can leave between the two, and such
  /// a book must open again rather than be offered for a replay, which would delete it.
  static bool IsLevelFinished(const LevelMode& levelMode, int level);
  /// The selected Normal level, or the first unfinished one when that is finished.
  static int64_t GetSelectedLinearFtueLevel();
  static bool CanOpenHardPage();
};

}  // namespace peel
