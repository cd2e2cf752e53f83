#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace peel {

/// A table of texts by language and id. The one enabled last is the active one.
class Localization : public Component {
 public:
  struct Item {
    std::string id;
    /// May hold placeholders such as {{count}}.
    std::string text;
    /// What the label's font size is multiplied by.
    float scale = 1;
  };
  struct Language {
    std::string name;
    /// Of two items with one id, the later counts.
    std::vector<Item> items;
  };
  /// The values of placeholders, by name.
  using Data = std::map<std::string, std::string, std::less<>>;

  /// Stands for the language in force. Any other index that is not in the table throws.
  static constexpr int InForce = -1;

  explicit Localization(std::vector<Language> languages) : languages(std::move(languages)) {}

  static bool IsReady() { return static_cast<bool>(instance); }
  static Ref<Localization> Instance() { return instance; }

  std::vector<std::string> Languages() const;
  /// Puts a language in force and refreshes every LocalizedText. An unknown name does nothing.
  void ChangeLanguage(int index);
  void ChangeLanguage(std::string_view name);
  /// Steps through the languages in a circle, from where the last such step led.
  void NextLanguage();
  /// The language that NextLanguage has reached; ChangeLanguage does not move it.
  const std::string& GetCurrentLanguageName() const;

  /// These two ask the first language.
  bool HasID(std::string_view id) const { return Find(id, 0) != nullptr; }
  bool IsDataRequired(std::string_view id) const;

  /// An unknown id is its own text, and an unknown placeholder stays as it is.
  std::string GetText(std::string_view id, const Data& data = {}, int language = InForce) const;
  float GetScale(std::string_view id, int language = InForce) const;

 private:
  void OnEnable() override;
  const Item* Find(std::string_view id, int language) const;

  static inline Ref<Localization> instance;
  std::vector<Language> languages;
  int currentLanguage = 0;
  int languageInForce = 0;
};

}  // namespace peel
