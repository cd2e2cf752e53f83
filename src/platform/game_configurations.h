#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace peel {

/// One field of the live-ops configuration record, named like the remote variable it feeds.
struct GameConfigurationField {
  std::string_view id;
  bool isText = false;
  /// The record has a few fields that the game does not take over.
  bool isCopied = true;
};

/// The record's schema, in the order in which the game copies the fields.
std::span<const GameConfigurationField> GameConfigurationFields();

/// The game's configuration record on the live-ops service, by field id.
using GameConfigurations = std::map<std::string, std::variant<int, std::string>, std::less<>>;

}  // namespace peel
