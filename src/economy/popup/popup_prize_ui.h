#pragma once

#include <string>
#include <vector>

#include "core/kit/element.h"
#include "economy/reward_so.h"

namespace peel {

class Image;
class Text;

/// One prize on a card, with its amount. `PopupPrize` makes one.
class PopupPrizeUI : public Component {
 public:
  struct Look {
    /// The quantity is hours without ads: "12HR", "2D".
    bool isHourlyRemoveAds = false;
    bool forceHideAmount = false;
    bool withScaleInAnim = false;
    Vec2 targetScale{1};
  };

  /// Activates the cell. A quantity of 0 or less is not shown, and `image` may be null.
  void Show(SpritePtr image, Vec2 size, int quantity, const Look& look);
  void Show(SpritePtr image, Vec2 size, const BigInteger& quantity, const Look& look);
  /// The same with a reward's popup icon, and the amount that claiming it pays.
  void Show(const RewardSO& reward, Look look);
  void Hide() { SetActive(false); }
  /// Hides the cell as `PopupPrize` built it: its animations end, and the scale, the amount's
  /// size and place, and the converted text and rays that a show or other popups changed are put
  /// back, so that the next show looks as in a new cell.
  void Reset();

  /// Fills the cell, without activating or animating it.
  void Set(SpritePtr image, Vec2 size, int quantity);

  /// Pops the new amount in.
  void UpdateQuantity(int quantity);
  void UpdateQuantity(const RewardSO& reward);
  void UpdateQuantityTextSizeAndPosition(float fontSize, Vec2 addedPosition);

  Ref<Image> PrizeImage() const { return prizeImage; }
  /// These two start hidden.
  Ref<Text> TextConverted() const { return textConverted; }
  Ref<Node> ParticleRayGO() const { return particleRayGo; }

 private:
  void Present(SpritePtr image, Vec2 size, const std::string& amount, const Look& look);
  void SetImage(SpritePtr image, Vec2 size, bool isHourlyRemoveAds);
  void PopQuantity(const std::string& amount);

  friend ui::Element PopupPrize(std::string name);

  Ref<Text> quantityText;
  Ref<Text> noAdsQuantity;
  Ref<Image> prizeImage;
  Ref<Text> textConverted;
  Ref<Node> particleRayGo;
};

inline constexpr Vec2 PopupPrizeSize{266, 354};

/// An empty PopupPrizeUI. Given another size, all of it scales to fit.
ui::Element PopupPrize(std::string name = "prize");

/// The prize cells of one popup, kept from one show to the next: a show refills them from the
/// first, building only those it has never needed, and the rest stay hidden, so that neither
/// the parent's layout nor a reader sees them.
class PrizeCells {
 public:
  /// Hides and resets every cell shown; the next `Add` refills the first.
  void Clear();
  /// The next cell, active and as a new one would be.
  PopupPrizeUI& Add(Node& parent);

  size_t Count() const { return shown; }
  bool Empty() const { return shown == 0; }
  PopupPrizeUI& operator[](size_t index) const { return *cells.at(index); }

 private:
  std::vector<Ref<PopupPrizeUI>> cells;
  size_t shown = 0;
};

}  // namespace peel
