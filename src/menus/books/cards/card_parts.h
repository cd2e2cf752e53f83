#pragma once

#include "core/kit/element.h"

/// What the kinds of book card put in their footers.
namespace peel::card_parts {

/// Looks like a button, but the whole card takes the tap. Its Text is the "label".
ui::Element Plate(std::string name, std::string label, const ui::Tone& tone);
/// The same with a picture before the label.
ui::Element Plate(std::string name, std::string label, const ui::Tone& tone, ui::Element icon);
/// A ProgressBarUI that reads "2 / 3".
ui::Element Count(std::string name, const ui::Tone& tone);

inline constexpr float PlateHeight = 112;

}  // namespace peel::card_parts
