#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/browser.h"

namespace peel {

/// Opens web addresses in the system's browser, for the buttons that are links.
class UrlRedirector : public Component {
 public:
  static void RedirectToUrl(std::string_view url) { Browser::Get().OpenUrl(url); }
};

}  // namespace peel
