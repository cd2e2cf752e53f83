#pragma once

#include "core/localization/localization.h"

namespace peel {

/// Has the text beside it show one item of the active Localization, at that item's scale.
class LocalizedText : public Component {
 public:
  enum class TextCase { NormalCase = 0, UpperCase = 1, LowerCase = 2 };

  explicit LocalizedText(std::string id = {}, TextCase textCase = TextCase::NormalCase,
                         Localization::Data data = {})
      : id(std::move(id)), textCase(textCase), data(std::move(data)) {}

  /// Does nothing without an id.
  void Refresh(int language = Localization::InForce);
  /// Makes an id of what the label says now: "Play Again" gives "play_again".
  void Reset();

  static std::string InCase(std::string_view text, TextCase textCase);

  std::string id;
  TextCase textCase;
  Localization::Data data;

 private:
  void OnEnable() override { Refresh(); }
  void OnStart() override { Refresh(); }

  float lastScale = 1;
};

}  // namespace peel
