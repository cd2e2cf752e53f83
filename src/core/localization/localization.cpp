/*
 * Finds texts by language and id, fills in their placeholders and has every LocalizedText in the
 * world refresh when the language changes. Two indices are kept apart: lookups use languageInForce
 * by default, while currentLanguage is only NextLanguage's place in its circle.
 */
#include "core/localization/localization.h"

#include <regex>

#include "core/localization/localized_text.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace peel {
namespace {

const std::regex& DataRegex() {
  // Compiled once, on first use. The group captures the bare name, so {{count}} looks up "count".
  static const std::regex placeholder(R"(\{\{(\w+)\}\})");
  return placeholder;
}

std::string FillIn(std::string text, const Localization::Data& data) {
  std::string filled;
  // The suffix becomes a new string before `text` is replaced, so the match never reads freed
  // characters. Inserted values are not searched again: a value that itself contains {{x}} stays
  // as written.
  for (std::smatch match; std::regex_search(text, match, DataRegex()); text = match.suffix()) {
    const auto value = data.find(match.str(1));
    filled += match.prefix().str() + (value == data.end() ? match.str() : value->second);
  }
  return filled + text;
}

}  // namespace

void Localization::OnEnable() {
  // Must be set before ChangeLanguage, because the texts refreshed there reach the table through
  // Instance.
  instance = this;
  if (!languages.empty()) ChangeLanguage(0);
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> names;
  for (const Language& language : languages) names.push_back(language.name);
  return names;
}

void Localization::ChangeLanguage(int index) {
  if (index < 0 || index >= std::ssize(languages)) {
    throw std::out_of_range(fmt::format("There is no language {}", index));
  }
  // Set before the loop, since each Refresh asks for the language in force.
  languageInForce = index;
  for (const auto& text : World::Get().FindAll<LocalizedText>()) text->Refresh();
}

void Localization::ChangeLanguage(std::string_view name) {
  const auto found = std::ranges::find(languages, name, &Language::name);
  if (found != languages.end()) ChangeLanguage(static_cast<int>(found - languages.begin()));
}

void Localization::NextLanguage() {
  // With three languages the steps go 0, 1, 2, 0. On an empty table the index is 0 and
  // ChangeLanguage throws.
  currentLanguage = currentLanguage + 1 < std::ssize(languages) ? currentLanguage + 1 : 0;
  ChangeLanguage(currentLanguage);
}

const std::string& Localization::GetCurrentLanguageName() const {
  return languages.at(static_cast<size_t>(currentLanguage)).name;
}

bool Localization::IsDataRequired(std::string_view id) const {
  const Item* item = Find(id, 0);
  return item && std::regex_search(item->text, DataRegex());
}

std::string Localization::GetText(std::string_view id, const Data& data, int language) const {
  if (const Item* item = Find(id, language)) return FillIn(item->text, data);
  LogWarning("String with ID {0} does not exist.", id);
  return std::string(id);
}

float Localization::GetScale(std::string_view id, int language) const {
  const Item* item = Find(id, language);
  return item ? item->scale : 1;
}

const Localization::Item* Localization::Find(std::string_view id, int language) const {
  if (languages.empty()) return nullptr;
  // A negative index other than InForce becomes a huge size_t, so `at` throws for it just as for
  // one past the end.
  const std::vector<Item>& items =
      languages.at(static_cast<size_t>(language == InForce ? languageInForce : language)).items;
  // Searching from the back makes the later of two items with one id win.
  const auto found = std::ranges::find(items.rbegin(), items.rend(), id, &Item::id);
  return found == items.rend() ? nullptr : &*found;
}

}  // namespace peel
