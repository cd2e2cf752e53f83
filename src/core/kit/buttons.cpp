/*
 * Builds the kit's buttons in layers. `Pressable` adds click and touch behaviour, `Squashing` adds
 * the look that acts on the first child, `ButtonWith` puts a painted chunk behind any content, and
 * `Worded` fills that with a label and perhaps an icon. The public functions mostly choose tone,
 * size and content. Steps given to `Do` find their parts by name, so renaming a part means
 * changing the steps that look it up.
 */
#include "core/kit/buttons.h"

#include "core/kit/button_ex.h"
#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/parts/button_look.h"
#include "core/kit/parts/chunk.h"
#include "core/kit/parts/delayed_button.h"
#include "core/kit/pictures.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace peel::ui {
namespace {

constexpr Vec2 QuietSize{560, 110};
constexpr Vec2 CloseSize{124, 132};

// As shares of a button's height.
constexpr float LabelShare = 0.44f;
constexpr float CornerShare = 0.33f;
constexpr float IconBesideLabelShare = 0.56f;
constexpr float LoneIconShare = 0.66f;
constexpr float LoneSymbolShare = 0.46f;

Element Pressable(const Element& element) {
  return element.Add<ButtonEx>().Do(
      [](Node& node) { node.Add<Touchable>().SetMinTouchSize(Vec2(TouchTarget)); });
}

/// Its first child is what squashes.
Element Squashing(const Element& element) {
  // The element must already have a child when this step runs. `TapArea` has none and uses
  // `Pressable` alone.
  return Pressable(element).Do([](Node& node) { node.Add<ButtonLook>(node.Child(0)); });
}

// The icon becomes a square: a node 132 high with a share of 0.46 gives sides of about 61.
Element IconFollowsHeight(const Element& button, float share) {
  return button.Do(
      [share](Node& node) { PartOf(node, "icon").SetSize(Vec2(node.Size().y * share)); });
}

Element Worded(std::string name, const Tone& tone, Vec2 size, std::string label,
               std::optional<Element> icon = std::nullopt) {
  const Element words = Line(std::move(label), style::Title.On(tone)).Name("label");
  const Element content = icon ? Row{*icon, words} : Row{words};
  const Element button =
      ButtonWith(std::move(name), tone, size, content.Gap(space::Tiny).Fill({space::Medium, 0}))
          .Do([](Node& node) {
            Text& text = PartOf(node, "label").Get<Text>();
            // The font size is set first because the auto-size limit is a share of it; a height of
            // 100 gives 44.
            text.SetFontSize(node.Size().y * LabelShare);
            text.SetAutoSize(text.FontSize() * SmallestTextShare);
          });
  return icon ? IconFollowsHeight(button, IconBesideLabelShare) : button;
}

}  // namespace

Element PrimaryButton(std::string name, std::string label) {
  return Worded(std::move(name), tone::Green, ButtonSize::Large, std::move(label));
}

Element ColorButton(std::string name, std::string label, const Tone& tone) {
  return Worded(std::move(name), tone, ButtonSize::Medium, std::move(label));
}

Element ColorButton(std::string name, std::string label, const Tone& tone, std::string_view icon) {
  return Worded(std::move(name), tone, ButtonSize::Medium, std::move(label), Icon(icon));
}

Element PriceButton(std::string name, std::string price, std::string_view icon, const Tone& tone) {
  // An empty name must take the overload without an icon, or `Icon` would be asked for a picture
  // with no name.
  return icon.empty() ? ColorButton(std::move(name), std::move(price), tone)
                      : ColorButton(std::move(name), std::move(price), tone, icon);
}

Element VideoButton(std::string name, std::string label, const Tone& tone) {
  return Worded(std::move(name), tone, ButtonSize::Large, std::move(label), Symbol("video"));
}

Element IconButton(std::string name, std::string_view icon, const Tone& tone) {
  return IconFollowsHeight(ButtonWith(std::move(name), tone, ButtonSize::Icon, Icon(icon)),
                           LoneIconShare);
}

Element SymbolButton(std::string name, std::string_view symbol, const Tone& tone) {
  return IconFollowsHeight(ButtonWith(std::move(name), tone, ButtonSize::Icon, Symbol(symbol)),
                           LoneSymbolShare);
}

Element CloseButton(std::string name) {
  return SymbolButton(std::move(name), "close", tone::Red).Size(CloseSize);
}

Element QuietButton(std::string name, std::string label, Color color) {
  const Element words = Line(std::move(label), style::Body.Sized(58).Colored(color));
  // The label is itself the first child, so the words squash. Their size is given as 58 and not
  // worked out from the height as in `Worded`.
  return Squashing(Element(std::move(name)).With(words.Name("label").Fill())).Size(QuietSize);
}

Element DeclineButton(std::string name, std::string label, Color color) {
  // Only the inner button is hidden; the stack around it holds the room. Callers get the stack, so
  // steps they add later act on that and not on the button.
  return Stack{QuietButton(std::move(name), std::move(label), color).Add<DelayedButton>().Hidden()};
}

Element ButtonWith(std::string name, const Tone& tone, Vec2 size, Element content) {
  // Lip, face and content share one body so that they squash together. The inset of `LipHeight`
  // keeps the content centred on the face.
  const Element body = Element("body")
                           .Fill()
                           .With(ChunkLayers(radius::Medium, Finish::Glossy))
                           .With(Stack{std::move(content)}.Fill({0, 0, 0, LipHeight}));
  return Squashing(Element(std::move(name)).With(body))
      .Size(size)
      .MainPart("face")
      .Do(PaintChunk(tone))
      .Do([](Node& node) {
        // A height of 100 gives 33 unless `radius::Large` is smaller. Lip and face take the same
        // corner so that their outlines match.
        const float corner = std::min(node.Size().y * CornerShare, radius::Large);
        for (const char* part : {"lip", "face"}) {
          SetCornerRadius(PartOf(node, part).Get<Image>(), corner);
        }
      });
}

Element Tappable(std::string name, Element content) {
  // The column makes `content` the first child, which is the part that squashes.
  return Squashing(Column{std::move(content)}.Name(std::move(name)));
}

Element TapArea(std::string name) { return Pressable(Element(std::move(name)).Fill()); }

Element ReachingTowards(const Element& button, Vec2 side) {
  // The pivot lies opposite `side`: (0.5, 1) gives (0.5, 0). `button` itself must carry the
  // `Touchable`, which the stack from `DeclineButton` does not.
  return button.Do([side](Node& node) { node.Get<Touchable>().SetTouchPivot(Vec2(1) - side); });
}

}  // namespace peel::ui
