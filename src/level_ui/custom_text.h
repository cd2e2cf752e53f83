#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace peel {

/// One text shown by several Text components, such as a face and its shadow.
class CustomText : public Component {
 public:
  explicit CustomText(std::vector<Ref<Text>> texts) : texts(std::move(texts)) {}

  const std::vector<Ref<Text>>& Texts() const { return texts; }
  std::string GetText() const { return texts.at(0)->GetText(); }
  void SetText(const std::string& text) {
    for (const Ref<Text>& each : texts) each->SetText(text);
  }

 private:
  std::vector<Ref<Text>> texts;
};

}  // namespace peel
