#pragma once

#include <cstdint>

#include "collections/unlock/collection_unlocked_view.h"
#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"
#include "engine/tween/tween.h"

namespace peel {

/// Celebrates the card collection that a win has opened.
class GachaCollectionUnlockedPopupUIController
    : public SceneSingleton<GachaCollectionUnlockedPopupUIController> {
 public:
  static constexpr int SortingOrder = 910;

  explicit GachaCollectionUnlockedPopupUIController(CollectionUnlockedView view)
      : view(std::move(view)) {}

  /// `onComplete` runs at the end of the reveal, whether or not the player has pressed OK.
  void Show(int64_t linearLevel, Callback<> onComplete = {});
  void Hide();

  /// The last collection that counts as open with that many books completed; -1 when none does.
  static int64_t GetHighestShouldUnlockedLevel(int64_t completedLinearLevel);

 private:
  void OnWake() override;
  void DeactivateContentElements() const;
  void InsertCityIcon();
  void InsertCards();
  void LaunchFireworks();

  CollectionUnlockedView view;
  Sequence sequence;
  /// As it was before the win.
  int64_t highestShouldUnlockedLevel = -1;
};

}  // namespace peel
