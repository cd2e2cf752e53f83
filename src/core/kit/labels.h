#pragma once

#include "core/kit/element.h"

namespace peel::ui {

/// A centred Text. It wraps where it lacks width, and shrinks where it then lacks height.
/// `<sprite=0/>` draws the key.
Element Label(std::string text, const TextStyle& style);

/// Ink, for paper.
Element Title(std::string text);
Element Heading(std::string text);
Element Body(std::string text);
Element Caption(std::string text);

/// White with an ink outline, for the dimmer or a picture.
Element LightLabel(std::string text, const TextStyle& style = style::Heading);

/// A Text that stays on one line and shrinks to fit.
Element Line(std::string text, const TextStyle& style);

}  // namespace peel::ui
