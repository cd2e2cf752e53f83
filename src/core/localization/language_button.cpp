/*
 * Builds a button labelled with the current language's name in capitals; each click moves the
 * active Localization to the next language and rewrites the label.
 */
#include "core/localization/language_button.h"

#include "core/kit/buttons.h"
#include "core/localization/localized_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace peel::ui {
namespace {

std::string LanguageName() {
  return LocalizedText::InCase(Localization::Instance()->GetCurrentLanguageName(),
                               LocalizedText::TextCase::UpperCase);
}

}  // namespace

Element LanguageButton() {
  return ColorButton("buttonLanguage", LanguageName(), tone::Sky)
      .Size(200, 100)
      .At(anchor::TopLeft, {10, -10})
      .Do([](Node& node) {
        Text* label = &PartOf(node, "label").Get<Text>();
        node.Get<Button>().onClick.Connect(label, [label] {
          // The step comes first because LanguageName reads the position that NextLanguage has
          // just reached.
          Localization::Instance()->NextLanguage();
          label->SetText(LanguageName());
        });
      });
}

}  // namespace peel::ui
