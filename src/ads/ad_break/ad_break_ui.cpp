/*
 * Builds and drives the overlay of an ad break: a dark backdrop and, inside the safe area, a text
 * with the number of stickers left. AddTo loads and checks the texts once and hands them to the
 * component with the references collected for the tree. The ad break sets the text with
 * SetRemainingSticker before Show, and Hide takes backdrop and content away together.
 */
#include "ads/ad_break/ad_break_ui.h"

#include <fmt/format.h>

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "engine/base/json_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace peel {
namespace {

using namespace ui;

/// Over the level's popups, under the shop that an offer after the break may open.
constexpr int SortingOrder = 10990;
constexpr float OverlayOpacity = 0.99f;
// AdBreakController adds the same 0.25 seconds to its delay before an ad, so the two values must
// change together.
constexpr float ScaleInSeconds = 0.25f;
constexpr std::string_view CountMark = "{n}";

// The length is tested first, so an empty text never reaches text[0]. #1a2B3c passes, while #fff
// fails on its length.
bool IsHexColor(std::string_view text) {
  return text.size() == 7 && text[0] == '#' &&
         text.substr(1).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

}  // namespace

AdBreakTexts AdBreakTexts::Load() {
  const JsonReader file = JsonReader::LoadContent("ads/ad_break.json");
  file.AllowOnly({"motivationText", "remainingStickerColor"});
  AdBreakTexts texts{.motivationTextTemplate = file["motivationText"].Text(),
                     .remainingStickerTextColorHex = file["remainingStickerColor"].Text()};
  // MotivationText passes the position it finds straight to replace, which throws when the mark is
  // missing, so the mark is checked at load.
  if (texts.motivationTextTemplate.find(CountMark) == std::string::npos) {
    file["motivationText"].Fail("must say where the count goes, with {n}");
  }
  if (!IsHexColor(texts.remainingStickerTextColorHex)) {
    file["remainingStickerColor"].Fail("must be a colour as #rrggbb");
  }
  return texts;
}

std::string AdBreakTexts::MotivationText(int remaining) const {
  // 1 and also 0 give the singular; 3 gives a coloured 3 followed by "stickers" in the text's own
  // colour.
  const std::string count = fmt::format("<color={0}>{1}</color> {2}", remainingStickerTextColorHex,
                                        remaining, remaining > 1 ? "stickers" : "sticker");
  std::string text = motivationTextTemplate;
  text.replace(text.find(CountMark), CountMark.size(), count);
  return text;
}

Ref<AdBreakUI> AdBreakUI::AddTo(Node& root) {
  View view;
  const Element content =
      Column{
          Icon("television", IconSize::Hero),
          LightLabel("", style::Heading).Name("textMotivation").Into(view.textMotivation),
          Pill({Icon("key", IconSize::Small),
                LightLabel("+0", style::Heading).Name("textKeyAmount").Into(view.textKeyAmount)})
              .Name("rewardContent")
              .Into(view.rewardContent),
      }
          .Gap(space::Medium)
          .CenteredAt(anchor::Center)
          .Name("content")
          .Hidden()
          .Into(view.content);
  Node& node =
      ScreenCanvas("AdBreakUI", SortingOrder,
                   {Backdrop(palette::Night).Name("overlayUI").Hidden().Into(view.overlayUI),
                    InSafeArea({content})})
          .Into(view.canvas)
          .Build(root);
  return node.Add<AdBreakUI>(view, AdBreakTexts::Load());
}

void AdBreakUI::Show() {
  view.overlayUI->SetColor(view.overlayUI->GetColor().WithAlpha(OverlayOpacity));
  view.overlayUI->SetActive(true);
  view.content->SetActive(true);
  TweenShortcuts::ScaleIn(view.content, ScaleInSeconds);
}

void AdBreakUI::Hide() {
  view.overlayUI->SetActive(false);
  view.content->SetActive(false);
}

bool AdBreakUI::IsShown() const { return view.content->IsActive(); }

void AdBreakUI::SetRemainingSticker(int remaining) {
  view.textMotivation->SetText(texts.MotivationText(remaining));
}

// Show switches the content as a whole and does not turn this row on again, so it stays hidden
// through later breaks.
void AdBreakUI::HideRewardContent() { view.rewardContent->SetActive(false); }

void AdBreakUI::HideMotivationText() { view.textMotivation->SetActive(false); }

void AdBreakUI::SetKeyAmount(const std::string& amount) {
  view.textKeyAmount->SetText("+" + amount);
}

}  // namespace peel
