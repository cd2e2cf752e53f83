#pragma once

#include "engine/scene/node.h"

namespace peel {

/// Keeps a full-screen panel inside the screen's safe area, and clear of the banner.
class SafeArea : public Component {
 public:
  /// Pixels added to the safe area's corner and size.
  struct Padding {
    float x = 0, y = 0, width = 0, height = 0;
  };

  /// The padding of every safe area; a banner raises their bottom edge through it.
  static Padding GlobalSafeAreaPadding();
  static void SetGlobalSafeAreaPadding(const Padding& padding);

 protected:
  void OnEnable() override { Apply(); }

 private:
  void Update() override { Apply(); }
  void Apply();

  Rect applied;  ///< As fractions of the screen.
};

}  // namespace peel
