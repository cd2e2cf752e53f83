/*
 * Looks a key up by walking a short table and comparing names with both sides lowered; several
 * names may share one key, and an unlisted name gives an empty result.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace peel {
namespace {

constexpr std::pair<std::string_view, Key> KeyNames[] = {
    {"a", Key::A},
    {"8", Key::Digit8},
    {"escape", Key::Escape},
    {"back", Key::Escape},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"backspace", Key::Backspace},
};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::optional<Key> KeyByName(std::string_view name) {
  for (const auto& [known, key] : KeyNames) {
    if (std::ranges::equal(name, known, {}, Lower)) return key;
  }
  return std::nullopt;
}

}  // namespace peel
