#pragma once

#include <string>

#include "core/kit/element.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class GrayscaleModifier;
class Image;
class Slider;
class Text;
struct CityTheme;
namespace ui {
class Chunk;
}

/// The album's tile of one card set: whether it is open, how many of its nine cards are held, and
/// whether there is something to do with it. A tap opens the popup that suits its state.
class GachaCityUI : public Component {
 public:
  struct View {
    Ref<Button> buttonCity;
    Ref<ui::Chunk> iconBoard;
    Ref<Image> iconCity, iconSpecialItem;
    Ref<GrayscaleModifier> greyCity;
    Ref<Node> iconLock, iconNew, iconNotification;
    Ref<Slider> sliderProgress;
    Ref<Text> textCityTitle, textProgress;
  };

  explicit GachaCityUI(View view) : view(std::move(view)) {}

  void Set(const CityTheme& cityTheme, int64_t level, const std::string& title, bool isUnlocked,
           int progress);
  void SetAsComingSoon();

  int64_t Level() const { return level; }
  bool IsLocked() const;
  bool Interactable() const;
  void SetInteractable(bool interactable);
  /// Lifts it above an onboarding step's overlay, and puts it back.
  void SetSortOrder(int sortingOrder);
  void ResetSortingOrder();

  /// After each tap, and after what the tap does.
  Signal<> onClick;

 private:
  void OnStart() override;
  void OnClick();

  View view;
  int64_t level = 0;
};

inline constexpr Vec2 GachaCityUISize{372, 470};

/// A GachaCityUI.
ui::Element GachaCityTile(std::string name);

}  // namespace peel
