#pragma once

#include <memory>
#include <vector>

#include "core/kit/element.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class GachaPerkDescriptionSpecialItemUI;
class Image;
class SpecialItem;
class Text;

/// Shows one souvenir, its level and its perks, or that none is shown. The album's page shows the
/// equipped one with it, and the equip popup the one selected.
class GachaBannerSpecialItemUI : public Component {
 public:
  struct View {
    Ref<Button> buttonGetPack, buttonIconPlus;
    Ref<Image> iconSpecialItem;
    Ref<Node> rectBoardSkillList, rectEquipGroup, rectLevel, rectUnequipGroup;
    Ref<Text> textLevel, textSkill;
  };

  explicit GachaBannerSpecialItemUI(View view) : view(std::move(view)) {}

  /// Null shows that there is none.
  void Set(std::shared_ptr<const SpecialItem> item);
  /// Rewrites the souvenir's picture, level and perks in place.
  void UpdateUI();
  /// The shop's card packs.
  static void GoToShop();

  /// Lifts the plus button above an onboarding step's overlay, and puts it back.
  void SetButtonIconPlusSortingOrder(int sortingOrder) const;
  void ResetButtonIconPlusSortingOrder() const;

  Ref<Button> ButtonGetPack() const { return view.buttonGetPack; }
  Ref<Button> ButtonIconPlus() const { return view.buttonIconPlus; }
  Signal<> OnButtonIconPlusClick;

 private:
  void OnWake() override;
  void OnStart() override;
  void ShowItem(const SpecialItem& item);

  View view;
  std::shared_ptr<const SpecialItem> specialItem;
};

/// A GachaBannerSpecialItemUI of that width. Its texts keep clear of a `footer` that high along its
/// bottom right, where its owner may put a button.
ui::Element SouvenirBanner(float width, float footer = 0);

}  // namespace peel
