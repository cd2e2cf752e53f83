/*
 * Sets up unwrapped text that is laid out in its node's local rectangle.
 */
#include "engine/text/world_text.h"

#include "engine/scene/node.h"

namespace peel {

WorldText::WorldText(std::string_view text, float fontSize) {
  SetFormat({.fontSize = fontSize, .wrap = false});
  SetText(text);
}

Rect WorldText::TextBox() const { return GetNode().LocalRect(); }

}  // namespace peel
