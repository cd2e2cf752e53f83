#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class GachaCardPackRV;
class GachaPack;
class Image;
class ImageShineEffect;
class Text;
namespace ui {
class Element;
}

/// One of the shop's card packs: its title, how many items it holds and its price in keys. With a
/// GachaCardPackRV beside it, videos open it instead.
class GachaCardPack : public Component {
 public:
  static constexpr std::string_view ItemsWord = "items";

  struct View {
    Ref<Button> buttonPurchase;
    Ref<Text> textTitle;
    Ref<Text> textItems;
    Ref<Text> textPrice;
    Ref<Image> iconPrice;
    Ref<Node> sparkle;
  };
  explicit GachaCardPack(View view) : view(view) {}

  /// Binds and paints it; binding again only repaints.
  void SetPack(GachaPack& pack);
  void SetPrice(int price);
  /// Repaints the video offer, when there is one.
  void UpdateGachaRVUI();
  void BuyPack();

  /// As it was when the open level, or else the menu, started.
  static bool IsLinearFtueEnabled();
  Ref<Text> TextPriceTransform() const { return view.textPrice; }
  const GachaPack* Pack() const { return gachaPack; }
  /// Draws it, and lets it take touches, above an overlay of that order; Reset puts it back.
  void SetSortingOrder(int sortingOrder);
  void ResetSortingOrder();

  /// After every tap that it handled.
  Signal<> OnBuy;

 private:
  void OnWake() override;

  View view;
  GachaPack* gachaPack = nullptr;
  /// The pack whose new allowances repaint it.
  const GachaPack* refreshedPack = nullptr;
  Ref<GachaCardPackRV> gachaCardPackRV;
};

/// Makes a card pack an offer of free openings for videos, a few a day, with a countdown to the
/// next allowance once they are used up.
class GachaCardPackRV : public Component {
 public:
  struct View {
    Ref<Node> rectButtonDefault;
    Ref<Node> rectButtonRV;
    Ref<Text> textRVRemaining;
    Ref<Node> rectButtonTimeRemaining;
    Ref<Text> textTimeRemaining;
    Ref<ImageShineEffect> imageShineEffect;
  };
  explicit GachaCardPackRV(View view) : view(view) {}

  void UpdatePackUI(GachaPack& pack);
  /// Starts the countdown, unless one runs or the allowance is not used up.
  void UpdateTimer(GachaPack& pack);
  /// Plays a video and opens the pack for it.
  void BuyPack();

  static std::string_view Placement(const GachaPack& pack);

 private:
  void OnEnable() override;
  void OnDisable() override { updateTimerRoutine.Stop(); }
  Routine UpdateTimerRoutine(GachaPack* pack);

  View view;
  RoutineHandle updateTimerRoutine;
  GachaPack* gachaPack = nullptr;
};

/// The shop's item for a kind of card pack, named after the shop's field for it.
ui::Element GachaCardPackItem(const GachaPack& pack, bool hasVideoOffer);

}  // namespace peel
