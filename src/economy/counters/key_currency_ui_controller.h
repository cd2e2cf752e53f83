#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class PanelCurrency;
namespace ui {
class Element;
}

/// A key counter, and through its static operations all of them. The linear first-time flow
/// pictures the keys as gems.
class KeyCurrencyUIController : public Component {
 public:
  /// Subtracted from the balance whenever `KeyCount` is read afresh.
  static inline int64_t fakeReducedKeys = 0;
  /// While paused, the counters show `KeyCount` and it no longer follows the balance.
  static inline bool PauseUpdateUI = false;
  static inline int64_t KeyCount = 0;

  static const std::vector<Ref<KeyCurrencyUIController>>& Instances() { return instances; }
  /// As it was when the open level, or else the menu, started.
  static bool IsLinearFtueEnabled();
  static void UpdateAllUIInstances();
  /// Gives the active counters the key or the gem, whichever applies.
  static void Refresh();
  static void HidePanel();
  static void ChangeFakeReducedKeys(int64_t amount) { fakeReducedKeys = amount; }
  static void ResetFakeReducedKeys() { fakeReducedKeys = 0; }

  /// These two change only what is shown: the caller has stored the keys.
  static void AddKeyInstant(int64_t amount);
  static void AddKeyWithCurrencyEffect(int64_t amount, Vec2 screenPosition);

  Ref<PanelCurrency> GetPanelKey() const { return panelKey; }
  void FetchPrefs();
  void ShowPanel() { SetPanelShown(true); }
  void GoToShop();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override { std::erase(instances, Ref(this)); }

 private:
  static void ReadKeyCount();
  void SetPanelShown(bool shown);
  void RefreshIcon();

  static inline std::vector<Ref<KeyCurrencyUIController>> instances;

  Ref<PanelCurrency> panelKey;
  Ref<Button> keyButton;
  SpritePtr defaultSprite;
};

/// A key counter with its controller. Its button is "keyButton".
ui::Element KeyCounter();

}  // namespace peel
