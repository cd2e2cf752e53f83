/*
 * Assembles the controls that a player operates or reads from shapes, labels and engine
 * components. Each function first describes the visible parts under fixed names, then a step that
 * runs at Build, once those parts exist, looks them up with PartOf and hands them to the Toggle,
 * Slider, TextField or Dropdown. The part names therefore tie the two halves together: renaming
 * one without its lookup makes Build throw. Strip does the same for both kinds of tabs, and
 * Operable gives the smaller controls their size and touch area.
 */
#include "core/kit/controls.h"

#include "core/kit/buttons.h"
#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/panels.h"
#include "core/kit/parts/chunk.h"
#include "core/kit/parts/switch_look.h"
#include "core/kit/parts/tab_strip.h"
#include "core/kit/pictures.h"
#include "engine/ui/clip.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace peel::ui {
namespace {

constexpr float Rim = 8;
constexpr Vec2 BarSize{640, 76};
constexpr Vec2 TabsSize{940, 136};
constexpr Vec2 SwitchSize{184, 100};
constexpr Vec2 FieldSize{760, 132};
// As high as a switch less a Rim above and below: 100 - 2 * 8 = 84.
constexpr float KnobSize = 84;
constexpr float OptionListHeight = 4.5f * TouchTarget;
/// With the gap of a panel, the rows' touch targets just meet.
constexpr float SettingHeight = TouchTarget - space::Small;

/// A control of that size, which a finger can hit however small it looks.
Element Operable(std::string name, Vec2 size, Elements parts) {
  return Element(std::move(name)).With(std::move(parts)).Size(size).Do([](Node& node) {
    node.Add<Touchable>().SetMinTouchSize(Vec2(TouchTarget));
  });
}

/// White inside a rim: where something is entered.
Element Well(float cornerRadius) {
  // The inner radius is smaller by the width of the rim, which keeps the rim equally thick round
  // the corners. The radius passed in has to be larger than Rim.
  return Shape(palette::Edge, cornerRadius)
      .Fill()
      .With(Shape(palette::White, cornerRadius - Rim).Fill(Rim));
}

// The knob is centred on the left edge of its parent, so half of it hangs outside. Whoever uses it
// insets that parent by half a knob or more to keep the knob within the control.
Element Knob(Color color) {
  return Shape(color, radius::Pill).Name("knob").Size(Vec2(KnobSize)).CenteredAt(anchor::Left);
}

Element Strip(std::string name, const std::vector<Tab>& tabs, Element (*looks)(const Tab&)) {
  Elements buttons;
  for (const Tab& tab : tabs) {
    // A base width of 0 and an equal share of the spare room make all tabs equally wide, however
    // long their labels are.
    buttons.push_back(Tappable(tab.name, looks(tab).Fill()).Width(0).Grow().Stretch());
  }
  return Row(std::move(buttons)).Name(std::move(name)).Gap(0).Do([](Node& node) {
    TabStrip& strip = node.Add<TabStrip>();
    // The strip gets its buttons before SetSelected, which picks the first tab as the one shown at
    // the start.
    strip.buttons = node.FindAllInChildren<Button>();
    strip.SetSelected(0);
  });
}

// Both looks of a tab exist at once, as layers named "idle" and "selected", and the label is made
// twice because its colour differs between them. IconTab keeps to the same two names.
Element WordedTab(const Tab& tab) {
  const auto label = [&tab](const TextStyle& style) {
    return Line(tab.label, style).Fill({space::Small, 0});
  };
  return Stack{
      Stack{label(style::Body.Colored(palette::SoftInk))}.Name("idle").Fill(),
      Shape(palette::Plum, radius::Medium - Rim)
          .Name("selected")
          .With(label(style::Body.On(tone::Plum))),
  };
}

Element IconTab(const Tab& tab) {
  constexpr float Rise = 32;
  const auto content = [&tab](float iconSize) {
    return Column{Icon(tab.icon, iconSize), Line(tab.label, style::Caption.Colored(palette::White))}
        .Gap(space::Tiny)
        .Fill({space::Tiny, 0});
  };
  // The negative top margin lets the selected sheet stand 32 above the bar, and its icon is larger
  // by the same 32, so the content grows with the room it gains.
  return Stack{
      content(IconSize::Medium).Name("idle"),
      Sheet(palette::Plum, radius::Medium)
          .Name("selected")
          .Fill({0, -Rise, 0, 0})
          .With(content(IconSize::Medium + Rise)),
  };
}

}  // namespace

Element ProgressBar(std::string name, float fraction, const Tone& tone) {
  const Element shine = Shape(palette::White.WithAlpha(0.25f), radius::Pill)
                            .Fill({space::Small, Rim, space::Small, 0})
                            .Do([](Node& node) {
                              // Steps run after the placement is applied, so these anchors replace
                              // those of Fill: from 0.6 to 1 is the upper 40 percent of the fill.
                              // As a child of "fill", the shine follows its size.
                              node.SetAnchors({0, 0.6f}, {1, 1});
                            });
  // With "fill" as the main part, Tint colours the fill and not the ink behind it. A request for
  // the Text still reaches "label", because the fill has no text of its own and the search then
  // goes through the whole bar.
  return Shape(palette::Ink, radius::Pill)
      .Name(std::move(name))
      .Size(BarSize)
      .With(Stack{Shape(tone.face, radius::Pill).Name("fill").Fill().With(shine)}.Fill(Rim))
      .With(Line("", style::Caption.On(tone::Ink)).Name("label").Fill())
      .MainPart("fill")
      .Do([fraction](Node& node) {
        Slider& slider = node.Add<Slider>(PartOf(node, "fill"));
        slider.SetInteractable(false);
        // Setting the first value without notifying keeps the construction of a view from looking
        // like a change of value.
        slider.SetValueWithoutNotify(fraction);
      });
}

Element Tabs(std::string name, const std::vector<Tab>& tabs) {
  // The tray is filled by hand, so the row does not count it as a tab, and the padding leaves a
  // rim of it visible round the buttons.
  return Strip(std::move(name), tabs, WordedTab)
      .Size(TabsSize)
      .Padding(Rim)
      .Behind(Shape(palette::Tray).Fill());
}

Element TabBar(std::string name, const std::vector<Tab>& tabs) {
  return Strip(std::move(name), tabs, IconTab)
      .Height(TabBarHeight)
      .Along(anchor::Bottom)
      .Behind(Backdrop(palette::Ink));
}

// The knob's parent is inset by 50 on each side of the 184, which leaves a path 84 long. Centred
// on its left end the knob covers 8 to 92, and on its right end 92 to 176, so a rim of 8 remains
// either way. The Toggle gets an empty Ref in place of a mark; SwitchLook is added after it.
Element Switch(std::string name, bool isOn) {
  return Operable(std::move(name), SwitchSize,
                  {Shape(palette::White, radius::Pill).Name("track"),
                   Stack{Knob(palette::White)}.Fill({SwitchSize.y / 2, 0})})
      .Add<Toggle>(Ref<Node>(), isOn)
      .Add<SwitchLook>();
}

// The square is as high as a switch, 100 by 100. The tick is a child of the green mark, so showing
// or hiding the mark takes the tick with it.
Element CheckBox(std::string name, bool isOn) {
  const Element mark = Shape(palette::Green, radius::Small).Name("mark").Fill();
  return Operable(std::move(name), Vec2(SwitchSize.y),
                  {Well(radius::Small), mark.With(Symbol("check", 60))})
      .Do([isOn](Node& node) { node.Add<Toggle>(PartOf(node, "mark"), isOn); });
}

// Track and knob path are both inset by half a knob, 42, so the centre of the knob travels from 42
// to 598 on a bar 640 wide and meets the ends of the track exactly. The track keeps the middle
// third of the height, 84 - 2 * 28 = 28.
Element SliderBar(std::string name, float value) {
  const Element track = Shape(tone::Paper.lip, radius::Pill)
                            .Fill({KnobSize / 2, KnobSize / 3})
                            .With(Shape(palette::Sky, radius::Pill).Name("fill").Fill());
  const Element knob = Knob(tone::Sky.lip).With(Shape(palette::White, radius::Pill).Fill(Rim * 2));
  return Operable(std::move(name), {BarSize.x, KnobSize},
                  {track, Stack{knob}.Fill({KnobSize / 2, 0})})
      .Do([value](Node& node) {
        node.Add<Slider>(PartOf(node, "fill"), PartOf(node, "knob")).SetValueWithoutNotify(value);
      });
}

// The caret is a child of the entry text and starts hidden; PartOf finds inactive nodes too. Entry
// and placeholder fill the same area, so they start at the same left edge.
Element InputField(std::string name, std::string placeholder) {
  const Element hint = Line(std::move(placeholder), style::Body.Colored(palette::SoftInk));
  const Element caret = Shape(palette::Plum, radius::Pill).Name("caret").Size(6, 68).Hidden();
  const Element entry = Line("", style::Body).Name("label").AlignLeft().Fill().With(caret);
  return Operable(
             std::move(name), FieldSize,
             {Well(radius::Medium),
              Stack{entry, hint.Name("placeholder").AlignLeft().Fill()}.Fill({space::Medium, 0})})
      .Do([](Node& node) {
        node.Add<TextField>(PartOf(node, "label").Get<Text>(),
                            PartOf(node, "placeholder").Get<Text>(), PartOf(node, "caret"));
      });
}

// A hidden option inside the list serves as the button handed to the Dropdown. PartOf compares
// whole names, so "option" does not match the surrounding "options". The label stands before the
// list among the parts, and therefore a search for "label" meets it first; the list comes last and
// so lies in front.
Element Picker(std::string name, std::vector<std::string> options) {
  const Element option =
      Tappable("option", Body("").Verbatim().AlignLeft().Fill({space::Medium, 0}));
  const Element list =
      Stack{Well(radius::Medium),
            ScrollList("options", Column{option.Height(TouchTarget).Stretch().Hidden()}.Gap(0))
                .Fill(Rim)}
          .Name("list")
          .Height(OptionListHeight)
          .Along(anchor::Bottom, {0, 0, 0, -OptionListHeight - Rim})
          .Hidden();
  return Operable(
             std::move(name), FieldSize,
             {Well(radius::Medium),
              Body("").Name("label").Verbatim().AlignLeft().Fill(
                  {space::Medium, 0, FieldSize.y, 0}),
              Symbol("down", 48, palette::SoftInk).At(anchor::Right, {-space::Medium, 0}), list})
      .Do([options = std::move(options)](Node& node) {
        node.Add<Dropdown>(PartOf(node, "label").Get<Text>(), PartOf(node, "list"),
                           PartOf(node, "option").Get<Button>())
            .SetOptions(options);
      });
}

// The growing label takes all the spare width, which pushes the control to the right end of the
// row.
Element Setting(std::string label, Element control) {
  return Row{Body(std::move(label)).AlignLeft().Grow(), std::move(control)}
      .Height(SettingHeight)
      .Stretch();
}

}  // namespace peel::ui
