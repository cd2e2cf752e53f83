#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class Image;
struct BuildingInfo;

/// The level's way to the city: locked until the player can afford the first building, with a dot
/// when a city reward waits or an upgrade is affordable. It reads the saved city, since the city
/// itself lives only in the menu.
class ButtonCityNotification : public Component {
 public:
  struct View {
    Ref<Button> buttonCity;
    Ref<Node> iconCity;
    Ref<Node> iconNotif;
  };

  static constexpr int MaxLevel = 5;

  explicit ButtonCityNotification(View view) : view(view) {}

  /// The onboarding's building was bought, so the button never locks again.
  static bool HasBuyFirstFtueStickerBuilding(const BuildingInfo& city);
  bool IsLocked() const;
  bool IsShowingNotif() const { return isShowingNotif; }

  void SetSortingOrder(int order);
  void ResetSortingOrder();

  /// Raised before the level is left for the city.
  Signal<> OnClick;

 private:
  void OnStart() override;
  void UpdateNotification();
  void SetNotif(bool show);
  void ButtonCity_OnClick();

  View view;
  bool isShowingNotif = false;
};

}  // namespace peel
