#pragma once

#include "core/kit/element.h"

namespace peel::ui {

/// For trying a Localization out: a button in the corner that names the current language and steps
/// to the next. The table must be active before it is built.
Element LanguageButton();

}  // namespace peel::ui
