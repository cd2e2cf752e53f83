#pragma once

#include <memory>

#include "core/kit/element.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class GrayscaleModifier;
class Image;
class SpecialItem;
class Text;
struct SpecialItemSO;
namespace ui {
class Chunk;
}

/// One choice in the equip popup: a souvenir, or none.
class GachaEquipSpecialItemUI : public Component {
 public:
  struct View {
    Ref<Button> button;
    Ref<Node> iconNew;
    Ref<ui::Chunk> iconPlaceholder;
    Ref<Image> iconSpecialItem;
    Ref<GrayscaleModifier> greySpecialItem;
    Ref<Text> textSpecialItemName;
  };

  GachaEquipSpecialItemUI(View view, bool isNone) : view(std::move(view)), isNone(isNone) {}

  /// `isLocked`: it is not assembled yet.
  void SetupSpecialItem(const SpecialItemSO& specialItemSo, bool isLocked);
  void Select();
  /// Takes the look that it has when it is not chosen, unless `selected` is this one.
  void Unselect(const GachaEquipSpecialItemUI* selected);
  void SetToLocked();
  void SetToDefault();
  /// Lifts it above an onboarding step's overlay, and puts it back.
  void SetSortingOrder(int sortingOrder);
  void ResetSortingOrder();

  bool IsLocked() const { return isLocked; }
  bool IsNone() const { return isNone; }
  /// Null for the slot of none.
  const std::shared_ptr<const peel::SpecialItem>& SpecialItem() const { return specialItem; }

  Signal<> OnSelected;

 private:
  void OnWake() override;

  View view;
  bool isNone = false;
  bool isLocked = false;
  std::shared_ptr<const peel::SpecialItem> specialItem;
};

inline constexpr Vec2 GachaEquipSlotSize{290, 330};

ui::Element GachaEquipSlot(std::string name, bool isNone);

}  // namespace peel
