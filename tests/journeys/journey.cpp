/*
 * Plays the game from a test by spawning the driver as a child process and trading lines with it
 * over a socket pair. A command goes through Try, which sends it with Ask and parses the one-line
 * JSON answer; Do throws when that answer's `ok` is false, and lookups such as Get and FindWidget
 * build on Do. Launch must come first, as Try throws without a game. The folder outlasts each
 * child, so a later launch finds what an earlier one left.
 */
#include "journeys/journey.h"

#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace peel {

DriverProcess::DriverProcess(std::vector<std::string> arguments, const std::string& logFile) {
  arguments.insert(arguments.begin(), BuildPath("peelpage-drive"));
  std::vector<char*> argv;
  // These pointers lead into the strings of `arguments`, so the vector must not change between
  // here and the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps the raw ends out of the child, which gets only the copies made by dup2. If
  // it inherited `ends[0]`, closing the link here would not end its input, and Finish could wait
  // forever.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::runtime_error("Cannot make a link to the driver");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the child's end still open here, reading after the child's death would block instead of
  // giving end of file.
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    throw std::runtime_error("Cannot start " + arguments[0]);
  }
  link = fdopen(ends[0], "r");
}

std::optional<std::string> DriverProcess::Ask(std::string_view command) {
  const std::string line = fmt::format("{}\n", command);
  // Without MSG_NOSIGNAL, writing to a dead driver would raise SIGPIPE and end the test program
  // too.
  if (send(fileno(link), line.data(), line.size(), MSG_NOSIGNAL) < 0) return std::nullopt;
  std::string answer;
  for (int next; (next = std::fgetc(link)) != '\n'; answer += static_cast<char>(next)) {
    if (next == EOF) return std::nullopt;
  }
  return answer;
}

int DriverProcess::Finish() {
  // The link closes before the wait because the driver exits on the end of its input. A second
  // call, such as the destructor's after Reap, skips both and repeats the stored status. A death
  // by signal 9 gives 128 + 9 = 137.
  if (link) {
    std::fclose(std::exchange(link, nullptr));
    waitpid(process, &status, 0);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// DevicePath reads `folder`, so `folder` must stay declared before `files`.
Journey::Journey() : files({.content = BuildPath("content"), .data = DevicePath()}) {}

void Journey::TearDown() {
  // Ending the game first lets a bad exit status count in HasFailure.
  Kill();
  if (HasFailure()) fmt::print(stderr, "The game's log:\n{}", GameLog());
}

void Journey::Launch(std::vector<std::string> options) {
  Kill();
  options.insert(options.begin(), {"--data", folder.Path()});
  if (!playsOnBoarding) options.push_back("--no-onboarding");
  game = std::make_unique<DriverProcess>(std::move(options), folder.Path("log.txt"));
}

void Journey::Kill() {
  if (game) EXPECT_EQ(Reap(), 0) << "The game crashed or reported an exception";
}

// Needs a running game, which Kill checks for. `game` is null from here on, so a later Try throws
// until the next Launch.
int Journey::Reap() { return std::exchange(game, nullptr)->Finish(); }

JsonReader Journey::Try(std::string_view command) {
  if (!game) throw std::logic_error("The game has not been launched");
  return JsonReader::Parse(game->Ask(command).value_or(R"({"ok": false, "error": "It died"})"),
                           fmt::format("The answer to '{}'", command));
}

JsonReader Journey::Do(std::string_view command) {
  JsonReader answer = Try(command);
  if (!answer["ok"].Bool()) {
    throw std::runtime_error(fmt::format("'{}' failed: {}", command, answer["error"].Text()));
  }
  return answer;
}

JsonReader Journey::Do(std::initializer_list<std::string_view> commands) {
  std::optional<JsonReader> answer;
  for (const std::string_view command : commands) answer = Do(command);
  return answer.value();
}

std::optional<std::string> Journey::Get(std::string_view key) {
  const JsonReader value = Do(fmt::format("get {}", key))["value"];
  return value.IsPresent() ? std::optional(value.Text()) : std::nullopt;
}

bool Journey::ShowsText(std::string_view text) {
  for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
    if (widget["text"].Text() == text) return true;
  }
  return false;
}

std::optional<JsonReader> Journey::FindWidget(std::string_view pathEnd) {
  for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
    // The slash makes the match start at a whole name: `ground` finds `note/ground` but not
    // `note/background`.
    if (widget["path"].Text().ends_with(fmt::format("/{}", pathEnd))) return widget;
  }
  return std::nullopt;
}

bool Journey::Overlap(std::string_view one, std::string_view other) {
  const std::optional<JsonReader> a = FindWidget(one), b = FindWidget(other);
  EXPECT_TRUE(a && b) << one << " and " << other << " must show";
  // A missing widget counts as overlapping, so a caller that expects no overlap fails as well.
  return !a || !b || Meet((*a)["rect"], (*b)["rect"]);
}

bool Journey::Meet(const JsonReader& one, const JsonReader& other) {
  const std::vector<JsonReader> a = one.Items(), b = other.Items();
  // Axis 0 pairs x with width and axis 1 pairs y with height, two places further on. Touching
  // edges are apart: x 0 with width 10 against x 10 gives 10 <= 10.
  const auto apart = [](const std::vector<JsonReader>& first, const std::vector<JsonReader>& second,
                        size_t axis) {
    return first[axis].Float() + first[axis + 2].Float() <= second[axis].Float();
  };
  return !(apart(a, b, 0) || apart(b, a, 0) || apart(a, b, 1) || apart(b, a, 1));
}

std::vector<JsonReader> Journey::LevelControls() {
  std::vector<JsonReader> controls;
  for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
    const std::string path = widget["path"].Text();
    // `Banner/` has no leading slash, so it also matches longer names that end in Banner. The
    // break keeps a widget from being listed twice.
    for (const std::string_view part :
         {"/InGameUI/", "Banner/", "/EventInGameUI/", "/AdventFloatingCanvas/"}) {
      if (path.find(part) != path.npos) {
        controls.push_back(widget);
        break;
      }
    }
  }
  return controls;
}

std::vector<JsonReader> Journey::Journal(std::string_view service, std::string_view event) {
  const std::string path = folder.Path("journal.jsonl");
  std::vector<JsonReader> entries;
  std::istringstream lines(files.Has(path) ? files.Read(path) : "");
  for (std::string line; std::getline(lines, line);) {
    const JsonReader entry = JsonReader::Parse(line, path);
    if (entry["service"].Text() == service && (event.empty() || entry["event"].Text() == event)) {
      entries.push_back(entry);
    }
  }
  return entries;
}

std::string Journey::ConfigFile(std::string_view json) {
  const std::string path = folder.Path(fmt::format("patch-{}.json", ++configCount));
  files.Write(path, json);
  return path;
}

std::string Journey::Preset(std::string_view name) {
  return SourcePath(fmt::format("config/presets/{}.json", name));
}

std::string Journey::NewYorkAlbum(int copies, int itemLevel, int points) {
  // Saves hold these, so they never change.
  constexpr std::string_view NewYork[] = {
      "new_york_lady_liberty", "new_york_yellow_cab", "new_york_pizza_slice",
      "new_york_pretzel",      "new_york_bagel",      "new_york_home_run",
      "new_york_jazz_night",   "new_york_big_apple",  "new_york_night_bridge"};
  std::vector<std::string> cards;
  for (const std::string_view id : NewYork) {
    cards.push_back(fmt::format(R"({{"id":"{}","quantity":{},"isNew":true}})", id, copies));
  }
  // Level 0 leaves the souvenir list empty and ignores `points`.
  const std::string items =
      itemLevel == 0
          ? ""
          : fmt::format(R"({{"id":"hotdog","level":{},"upgradeQuantity":{}}})", itemLevel, points);
  return fmt::format(R"({{"collectedCards":[{}],"collectedSpecialItems":[{}]}})",
                     fmt::join(cards, ","), items);
}

std::string Journey::DevicePath(std::string_view name) const {
  return JoinPath(folder.Path("device"), name);
}

std::string Journey::GameLog() {
  const std::string path = folder.Path("log.txt");
  // The log is opened for appending, so it covers every launch of the test.
  return files.Has(path) ? files.Read(path) : "";
}

}  // namespace peel
