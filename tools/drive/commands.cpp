/*
 * Turns one line of text into one line of JSON. Execute wraps the line in Arguments, takes the
 * first word as the command's name, looks it up in a table merged once from the seven groups, and
 * lets the command take what it needs from the rest. Whatever goes wrong on the way is thrown, and
 * Execute's catch makes it the answer.
 */
#include "drive/commands.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/screen.h"

namespace peel {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

template <class T>
T ParseWord(const std::string& word, std::string_view kind) {
  T value{};
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so "7.5" is no whole number, and a number must also fit a
  // float: "1e39" is refused.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<float>(value))) {
    throw CommandError(fmt::format("Expected {}, not {}", kind, word));
  }
  return value;
}

Command FindCommand(const std::string& name) {
  static const CommandTable commands = [] {
    CommandTable all;
    // Each table is copied because merge moves entries out of it; of two equal names, the one
    // merged first stays.
    for (CommandTable table : {
             AdCommands(),
             AppCommands(),
             InterfaceCommands(),
             LevelCommands(),
             MonkeyCommands(),
             OnlineCommands(),
             StoreCommands(),
         }) {
      all.merge(table);
    }
    return all;
  }();
  if (const auto found = commands.find(name); found != commands.end()) return found->second;

  std::string names;
  for (const auto& [known, command] : commands) names += " " + known;
  throw CommandError(fmt::format("There is no command {}; there are:{}", name, names));
}

}  // namespace

// From here on `rest` has no blanks at either end, which IsEmpty and Word rely on. It is a view,
// so the line must outlive this object.
Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

bool Arguments::TakeIf(std::string_view word) {
  // Compares the whole next word: "all" does not match "allow".
  if (rest.substr(0, rest.find_first_of(Blanks)) != word) return false;
  Word();
  return true;
}

std::string Arguments::Word() {
  const std::string word(rest.substr(0, rest.find_first_of(Blanks)));
  if (word.empty()) throw CommandError("An argument is missing");
  rest = Trimmed(rest.substr(word.size()));
  return word;
}

int Arguments::Int() { return ParseWord<int>(Word(), "a whole number"); }

double Arguments::Number() { return ParseWord<double>(Word(), "a number"); }

std::string Arguments::Rest() {
  if (IsEmpty()) throw CommandError("An argument is missing");
  return std::string(std::exchange(rest, {}));
}

Vec2 Arguments::Point() {
  // X is read in its own statement because it comes first. With a height of 1000, "30 200" becomes
  // (30, 800).
  const double x = Number();
  return {x, Screen::Get().Height() - Number()};
}

std::string Execute(Driver& driver, std::string_view line) {
  EventData answer{{"ok", true}};
  try {
    Arguments arguments(line);
    const EventData result = FindCommand(arguments.Word())(driver, arguments);
    // By now the command has run: the error reports the surplus, but undoes nothing.
    if (!arguments.IsEmpty()) throw CommandError("Done, but for the surplus " + arguments.Rest());
    for (const auto& [name, value] : result.Fields()) answer.Set(name, value);
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return answer.ToJson();
}

}  // namespace peel
