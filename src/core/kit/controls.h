#pragma once

#include "core/kit/element.h"

namespace peel::ui {

/// A Slider that only code moves. Parts: "fill" (main) and "label".
Element ProgressBar(std::string name, float fraction = 0, const Tone& tone = tone::Green);

struct Tab {
  std::string name;
  std::string label;
  /// From the art set; the tabs of a TabBar need one.
  std::string icon{};
};
/// A TabStrip of worded tabs side by side in a well.
Element Tabs(std::string name, const std::vector<Tab>& tabs);
/// A TabStrip of icons on ink, for the foot of the screen.
Element TabBar(std::string name, const std::vector<Tab>& tabs);
inline constexpr float TabBarHeight = 230;

/// A Toggle whose knob slides.
Element Switch(std::string name, bool isOn = false);
/// A Toggle that shows a tick.
Element CheckBox(std::string name, bool isOn = false);
/// A Slider that the player drags.
Element SliderBar(std::string name, float value = 0);
/// A TextField.
Element InputField(std::string name, std::string placeholder);
/// A Dropdown.
Element Picker(std::string name, std::vector<std::string> options);

/// A row of settings: a label on the left, a control on the right.
Element Setting(std::string label, Element control);

}  // namespace peel::ui
