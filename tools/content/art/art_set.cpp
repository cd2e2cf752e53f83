/*
 * Loads the installed package of pictures from JSON into a map by name and answers lookups and
 * word searches from it. Find, At and Search all reach the map through Drawings(), which reads the
 * file on first use under a lock. Construction reads only package.json, whose text serves as the
 * version.
 */
#include "content/art/art_set.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "content/bake/content_error.h"

namespace peel::content {
namespace {

constexpr size_t MostSuggestions = 10;
constexpr size_t ShortestTellingWord = 3;

std::map<std::string, Drawing> ReadDrawings(const Path& file) {
  if (!exists(file)) throw ContentError("the art set is not installed; run scripts/setup");
  const nlohmann::json package = nlohmann::json::parse(ReadFile(file));
  const Vec2 usualSize(package.at("width").get<float>(), package.at("height").get<float>());
  std::map<std::string, Drawing> drawings;
  for (const auto& [name, icon] : package.at("icons").items()) {
    Drawing& drawing = drawings[name];
    // The package's size stands in for whichever of width and height an icon leaves out.
    drawing.viewBox.max = {icon.value("width", usualSize.x), icon.value("height", usualSize.y)};
    drawing.markup = icon.at("body").get<std::string>();
  }
  for (const auto& [name, alias] : package.at("aliases").items()) {
    // An alias copies its parent, which must already be in the map; otherwise at() throws.
    Drawing& drawing = drawings[name] = drawings.at(alias.at("parent").get<std::string>());
    if (!alias.value("hFlip", false)) continue;
    // Mirrors within the viewBox: at width 32, x = 5 goes to 27.
    drawing.markup = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg",
                                 drawing.viewBox.max.x, drawing.markup);
  }
  return drawings;
}

bool IsSkinToneVariant(std::string_view name, const std::map<std::string, Drawing>& drawings) {
  // Longer endings come first, as "-medium-light" also ends in "-light" and the first match
  // decides.
  for (const std::string_view tone :
       {"-medium-light", "-medium-dark", "-medium", "-light", "-dark"}) {
    if (!name.ends_with(tone)) continue;
    // An ending alone proves nothing: "traffic-light" counts as a variant only if "traffic-medium"
    // exists.
    return drawings.contains(fmt::format("{}-medium", name.substr(0, name.size() - tone.size())));
  }
  return false;
}

}  // namespace

bool HasWord(std::string_view name, std::string_view word) {
  // The added hyphens make only whole words match: "cat" is in "black-cat" but not in
  // "caterpillar".
  return fmt::format("-{}-", name).find(fmt::format("-{}-", word)) != std::string::npos;
}

ArtSet::ArtSet(const Path& contentFolder)
    : file(contentFolder / "node_modules/@iconify-json/fluent-emoji-flat/icons.json"),
      version(ReadFile(contentFolder / "package.json")) {}

const Drawing* ArtSet::Find(const std::string& name) const {
  const auto found = Drawings().find(name);
  return found == Drawings().end() ? nullptr : &found->second;
}

const Drawing& ArtSet::At(const std::string& name) const {
  if (const Drawing* drawing = Find(name)) return *drawing;
  std::vector<std::string> similar;
  for (const std::string& word : Split(name, "-_")) {
    if (word.size() < ShortestTellingWord) continue;
    for (std::string& other : Search(word)) similar.push_back(std::move(other));
  }
  similar.resize(std::min(similar.size(), MostSuggestions));
  throw ContentError("there is no art called \"{}\"{}{}", name, similar.empty() ? "" : "; try ",
                     fmt::join(similar, ", "));
}

std::vector<std::string> ArtSet::Search(std::string_view word) const {
  std::vector<std::string> names;
  for (const auto& [name, drawing] : Drawings()) {
    // The member is read without the lock here, as Drawings() has already filled it and nothing
    // changes it later.
    if (HasWord(name, word) && !IsSkinToneVariant(name, drawings)) {
      names.push_back(name);
    }
  }
  return names;
}

const std::map<std::string, Drawing>& ArtSet::Drawings() const {
  const std::scoped_lock lock(loading);
  // If reading throws, the map stays empty and the next call tries again.
  if (drawings.empty()) drawings = ReadDrawings(file);
  return drawings;
}

}  // namespace peel::content
