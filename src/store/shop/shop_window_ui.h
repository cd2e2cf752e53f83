#pragma once

#include "engine/scene/node.h"

namespace peel {

/// The shop's sections. It sits on their scroll view.
// Not yet built: the sections. No scroll view has one.
class ShopWindowUI : public Component {
 public:
  bool IsSubscriptionSectionVisible() const { return false; }

  Ref<Node> activeKeyGemSection, sectionSubscriptionPacks, sectionGachaPacks;
  bool isSubscriptionSectionSeen = false;
};

}  // namespace peel
