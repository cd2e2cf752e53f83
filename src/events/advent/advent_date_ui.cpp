/*
 * Shows one day of the calendar as a button whose look follows the state it is given.
 * ui::AdventDate lays out the marks hidden and adds the component, and SetState then shows those
 * that fit. The cell decides nothing about dates or claims: it raises onClick with itself, and the
 * calendar chooses what the press does.
 */
#include "events/advent/advent_date_ui.h"

#include "core/kit/kit.h"

namespace peel {
namespace {

using namespace ui;

constexpr float MarkSize = 56;

const Tone& ToneOf(AdventDateUI::State state) {
  switch (state) {
    case AdventDateUI::State::Locked:
      return tone::Grey;
    case AdventDateUI::State::Skipped:
      return tone::Sky;
    case AdventDateUI::State::Active:
      return tone::Orange;
    case AdventDateUI::State::Claimed:
      return tone::Green;
  }
  // Reached only by a value outside the enum, since the cases above all return.
  return tone::Grey;
}

}  // namespace

void AdventDateUI::OnWake() {
  view.buttonDate->onClick.Connect(this, [this] { onClick.Raise(Ref<AdventDateUI>(*this)); });
}

// Sets each part from the state and HideRay alone, so it can be repeated with the same state, as
// the calendar does every second. A change to HideRay shows only after the next call.
void AdventDateUI::SetState(State state) {
  const bool isLocked = state == State::Locked;
  const bool isWatchAd = state == State::Skipped;
  view.textDayNumber->SetActive(state != State::Claimed);
  view.goWatchAd->SetActive(isWatchAd);
  view.goLock->SetActive(isLocked);
  // goOpen holds both the caption and the check mark, so it is shown for Active and Claimed alike;
  // goClaimed then adds the check.
  view.goOpen->SetActive(!isWatchAd && !isLocked);
  view.goClaimed->SetActive(state == State::Claimed);
  view.goRayParticle->SetActive(state == State::Active && !HideRay);
  view.buttonDate->GetNode().Get<ui::Chunk>().SetTone(ToneOf(state));
  currentState = state;
  view.textOpen->SetText(state == State::Claimed ? "collected" : "collect");
}

void AdventDateUI::SetDayNumber(int number) {
  dayNumber = number;
  view.textDayNumber->SetText(std::to_string(number));
}

namespace ui {

Element AdventDate(std::string name) {
  const Element face = Stack{
      Rays(AdventDateUI::Size.x * 1.6f, palette::Gold.WithAlpha(0.6f))
          .Name("goRayParticle")
          .Hidden(),
      Column{
          Line("", style::Heading.On(tone::Orange)).Name("textDayNumber").Height(72),
          Stack{Icon("locked", MarkSize).Name("goLock").Hidden(),
                Symbol("video", MarkSize).Name("goWatchAd").Hidden(),
                Column{Symbol("check", MarkSize * 0.8f).Name("goClaimed").Hidden(),
                       Line("collect", style::Caption.On(tone::Orange).Sized(30)).Name("textOpen")}
                    .Gap(0)
                    .Name("goOpen")
                    .Hidden()}
              .Height(MarkSize)}
          .Gap(0),
  };
  // bubbleAnchor has no size: it only marks the point at the top of the cell where the calendar
  // puts the locked bubble.
  return ButtonWith("buttonDate", tone::Grey, AdventDateUI::Size, face)
      .Name(std::move(name))
      .With(Element("bubbleAnchor").Size(Vec2(0)).At(anchor::Top))
      .Do([](Node& node) {
        // The parts are looked up by name, so these strings must match the names in the layout
        // above.
        AdventDateUI::View parts{
            .buttonDate = node.Get<Button>(),
            .textDayNumber = PartOf(node, "textDayNumber").Get<Text>(),
            .textOpen = PartOf(node, "textOpen").Get<Text>(),
            .goLock = PartOf(node, "goLock"),
            .goRayParticle = PartOf(node, "goRayParticle"),
            .goWatchAd = PartOf(node, "goWatchAd"),
            .goOpen = PartOf(node, "goOpen"),
            .goClaimed = PartOf(node, "goClaimed"),
            .bubbleAnchor = PartOf(node, "bubbleAnchor"),
        };
        // The lettering's outline follows the cell's colour.
        auto& chunk = node.Get<ui::Chunk>();
        chunk.labels.push_back(parts.textDayNumber);
        chunk.labels.push_back(parts.textOpen);
        node.Add<AdventDateUI>(parts);
      });
}

}  // namespace ui
}  // namespace peel
