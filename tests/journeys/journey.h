#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/types.h>

#include "engine/base/files.h"
#include "engine/base/json_reader.h"
#include "support/test_paths.h"

namespace peel {

/// The driver running as a child process.
class DriverProcess {
 public:
  /// Its standard error is added to `logFile`.
  DriverProcess(std::vector<std::string> arguments, const std::string& logFile);
  ~DriverProcess() { Finish(); }
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  /// Sends one command. None when the process died instead of answering.
  std::optional<std::string> Ask(std::string_view command);

  /// Ends its input, which is a kill to the game, and gives its exit status.
  int Finish();

 private:
  pid_t process = 0;
  std::FILE* link = nullptr;
  int status = 0;
};

/// A test that plays the real game through the driver. The phone, and the services behind it, last
/// for the whole test; the game can be killed and launched again. Any exception that the game
/// reports fails the test, and a failed test shows the game's log.
class Journey : public testing::Test {
 protected:
  Journey();
  void TearDown() override;

  /// Starts the game with these options of the driver's, killing any that is running.
  void Launch(std::vector<std::string> options = {});
  /// Ends the game with no chance to save.
  void Kill();
  /// The same for a game that is meant to fail or to have died; gives its exit status.
  int Reap();

  /// Runs a command. One that fails ends the test.
  JsonReader Do(std::string_view command);
  /// Runs them in turn, and gives the last one's answer.
  JsonReader Do(std::initializer_list<std::string_view> commands);
  /// Runs a command that may fail. When the game has died, the answer is {"ok": false}.
  JsonReader Try(std::string_view command);

  /// A value of the save store in memory.
  std::optional<std::string> Get(std::string_view key);
  /// Whether some visible widget says exactly this.
  bool ShowsText(std::string_view text);
  /// The visible widget whose path ends like this, as `ui` lists it.
  std::optional<JsonReader> FindWidget(std::string_view pathEnd);
  /// Whether the two widgets' rectangles meet; both must show.
  bool Overlap(std::string_view one, std::string_view other);
  /// Whether two rectangles of the driver's, [x, y, width, height], meet.
  static bool Meet(const JsonReader& one, const JsonReader& other);
  /// The visible widgets over a level's page: its interface, an event's bar, the advent button and
  /// the banner.
  std::vector<JsonReader> LevelControls();
  /// The journal's lines for a service, or for one of its events.
  std::vector<JsonReader> Journal(std::string_view service, std::string_view event = {});

  /// Files to pass to --config: a new one with this JSON, or one of config/presets.
  std::string ConfigFile(std::string_view json);
  static std::string Preset(std::string_view name);
  /// A record of the card album: that many copies of each New York card, and the set's souvenir,
  /// the hot dog, at that level and with those upgrade points unless at level 0.
  static std::string NewYorkAlbum(int copies, int itemLevel = 0, int points = 0);

  std::string DevicePath(std::string_view name = {}) const;
  std::string GameLog();

  TemporaryFolder folder;
  Files files;
  /// Off, the game is played as by one who has been through the menu's onboarding, which would
  /// otherwise take the menu's first taps; only the journeys of the onboarding want it.
  bool playsOnBoarding = false;

 private:
  std::unique_ptr<DriverProcess> game;
  int configCount = 0;
};

}  // namespace peel
