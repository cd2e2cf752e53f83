#pragma once

#include <string>

#include "core/kit/element.h"

namespace peel {

class Text;

/// One line of a plan's benefits, with a tick where the plan gives it and a cross where not.
struct BenefitRowView {
  Ref<Node> available;
  Ref<Node> unavailable;
  /// The ground, which only an available row has.
  Ref<Node> background;
  Ref<Text> label;
};

/// Named `name`; its label reads `text`. `view` must last until it is built.
ui::Element BenefitRow(std::string name, ui::Element icon, std::string text, BenefitRowView& view);
inline constexpr float BenefitRowHeight = 132;

}  // namespace peel
