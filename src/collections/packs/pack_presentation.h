#pragma once

#include <variant>
#include <vector>

#include "collections/cards/gacha_config_so.h"
#include "core/kit/element.h"
#include "economy/reward_so.h"
#include "engine/base/signal.h"

namespace peel {

class GachaPopupRewardHighlightUI;
class ParticleSystem;
class Text;

/// One thing that came out of a pack.
using PackItem = std::variant<RewardPtr, GachaCard>;

/// Shows a pack's items one at a time, moving on at each press.
class PackPresentation : public Component {
 public:
  static ui::Element View();

  /// Hides it, with the first item ready. There must be one.
  void Load(std::vector<PackItem> items);
  void Reveal();

  /// Raised at the press after the last item.
  Signal<> onFinished;

 private:
  void Update() override;
  Routine AdvanceRoutine();
  void PutOnHighlight(size_t index);
  void HideHighlights() const;

  Ref<GachaPopupRewardHighlightUI> rewardHighlight;
  Ref<GachaPopupRewardHighlightUI> cardHighlight;
  Ref<Text> textRewardRemaining;
  Ref<ParticleSystem> particleReveal;

  std::vector<PackItem> allRewards;
  size_t shownIndex = 0;
  Ref<Node> currentHighlight;
  bool canShowNext = false;
};

}  // namespace peel
