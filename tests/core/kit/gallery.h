#pragma once

#include "core/kit/element.h"
#include "core/kit/popup.h"

/// Made-up screens that between them show every widget of the kit.
namespace peel::gallery {

ui::Element Menu();
ui::Element Result();
ui::Element Controls();
Ref<ui::PopupFrame> OfferPopup(Node& parent);

}  // namespace peel::gallery
