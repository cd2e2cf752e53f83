/*
 * Refresh carries an item of the active table into the label beside it: text with its data filled
 * in, then letter case, then font size. Reset goes the other way and derives the id from the
 * label. The last scale is remembered so that repeated refreshes do not multiply it.
 */
#include "core/localization/localized_text.h"

#include <clocale>
#include <cwctype>

#include "engine/base/log.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace peel {

std::string LocalizedText::InCase(std::string_view text, TextCase textCase) {
  if (textCase == TextCase::NormalCase) return std::string(text);
  // The same letters on every machine, whatever its own language.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  const auto change = [toUpper = textCase == TextCase::UpperCase](wint_t code) {
    // newlocale returns null when the system lacks this locale; the conversion then follows the
    // program's current C locale.
    if (!unicode) return toUpper ? std::towupper(code) : std::towlower(code);
    return toUpper ? towupper_l(code, unicode) : towlower_l(code, unicode);
  };
  std::string changed;
  while (!text.empty()) AppendCodePoint(changed, change(TakeCodePoint(text)));
  return changed;
}

void LocalizedText::Refresh(int language) {
  if (id.empty()) return;
  if (!Localization::IsReady()) {
    LogWarning(
        "Localization instance does not exist, please put assign one to an object in the scene.");
    return;
  }
  const Localization& table = *Localization::Instance();
  Text& text = GetNode().Get<Text>();
  text.SetText(InCase(table.GetText(id, data, language), textCase));

  // A scale of 0 could never be undone.
  const float wanted = table.GetScale(id, language);
  const float scale = wanted > 0 ? wanted : 1;
  // Divides out the previous scale and stores the new one. A size of 40 at scale 0.5 becomes 20;
  // back at scale 1, 20 / 0.5 gives 40 again.
  const float plainSize = std::nearbyint(text.FontSize() / std::exchange(lastScale, scale));
  text.SetFontSize(std::nearbyint(scale * plainSize));
}

void LocalizedText::Reset() {
  constexpr const char* WhiteSpace = " \t\r\n";
  id = InCase(GetNode().Get<Text>().GetText(), TextCase::LowerCase);
  std::ranges::replace(id, ' ', '_');
  // If nothing but white space is left, npos + 1 wraps to 0 and the whole id is erased.
  id.erase(id.find_last_not_of(WhiteSpace) + 1);
  id.erase(0, id.find_first_not_of(WhiteSpace));
}

}  // namespace peel
