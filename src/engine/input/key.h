#pragma once

#include <optional>
#include <string_view>

namespace peel {

/// The keys that the game listens to. Characters arrive as typed text instead.
enum class Key { A, Digit8, Escape, Enter, Backspace };

/// The key of that name ("Escape", "a"), in any letter case.
std::optional<Key> KeyByName(std::string_view name);

}  // namespace peel
