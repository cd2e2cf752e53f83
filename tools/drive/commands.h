#pragma once

#include <map>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "platform/event_data.h"

namespace peel {

/// What follows a command's name, taken from the left. A missing or bad one throws CommandError.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest.empty(); }
  /// Takes the next word if it is this one.
  bool TakeIf(std::string_view word);

  std::string Word();
  int Int();
  double Number();
  /// All that is left, blanks included.
  std::string Rest();
  /// "X Y" from the window's top left, as a point of the engine's.
  Vec2 Point();

 private:
  std::string_view rest;
};

/// Does one thing, and gives the fields of its answer beyond "ok".
using Command = EventData (*)(Driver& driver, Arguments& arguments);
using CommandTable = std::map<std::string, Command, std::less<>>;

CommandTable AdCommands();
CommandTable AppCommands();
CommandTable InterfaceCommands();
CommandTable LevelCommands();
CommandTable MonkeyCommands();
CommandTable OnlineCommands();
CommandTable StoreCommands();

/// Carries out one line of input and gives its one line of JSON.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace peel
