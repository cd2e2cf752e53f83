#pragma once

#include "core/kit/element.h"

namespace peel::ui {

// Each of these is a ButtonEx with a ButtonLook. Its parts are "face" (the main part), "label" and
// "icon". Any size will do, ButtonSize has the usual ones, and the label follows the height.

/// Large and green: what the player most likely wants.
Element PrimaryButton(std::string name, std::string label);
/// Medium, in any tone.
Element ColorButton(std::string name, std::string label, const Tone& tone);
/// The same with an icon from the art set before the label.
Element ColorButton(std::string name, std::string label, const Tone& tone, std::string_view icon);
/// A price after its currency's icon; with no icon, a store's own price text.
Element PriceButton(std::string name, std::string price, std::string_view icon = {},
                    const Tone& tone = tone::Green);
/// Large, with the sign that a video plays first.
Element VideoButton(std::string name, std::string label, const Tone& tone = tone::Sky);

/// A square with an icon from the art set.
Element IconButton(std::string name, std::string_view icon, const Tone& tone = tone::Sky);
/// A square with a white symbol, such as "left", "plus" or "info".
Element SymbolButton(std::string name, std::string_view symbol, const Tone& tone = tone::Sky);
Element CloseButton(std::string name = "buttonClose");

/// Only words, for the choice that is not urged. On the dimmer, pass `palette::Paper`.
Element QuietButton(std::string name, std::string label, Color color = palette::SoftInk);
/// A quiet button with a DelayedButton. It starts hidden and keeps its room meanwhile.
Element DeclineButton(std::string name, std::string label, Color color = palette::SoftInk);

/// A face with a lip around any content, which is centred on the face.
Element ButtonWith(std::string name, const Tone& tone, Vec2 size, Element content);
/// Makes anything a button that squashes: a card, a tile, a picture. It is as large as `content`,
/// or give it a size and let the content `Fill` it.
Element Tappable(std::string name, Element content);
/// An unseen button that covers its parent: "tap anywhere".
Element TapArea(std::string name);
/// A button set against a neighbour, with no room between them for its touch area to grow around
/// its middle: where its picture is smaller than a finger, the area grows towards `side` alone
/// (`anchor::Top` grows it upwards), so that it takes no tap meant for the neighbour.
Element ReachingTowards(const Element& button, Vec2 side);

}  // namespace peel::ui
