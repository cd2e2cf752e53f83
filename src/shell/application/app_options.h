#pragma once

#include "engine/base/json_reader.h"

namespace peel {

/// The application's tuning values and the switches that hide features, from the configuration.
class AppOptions {
 public:
  explicit AppOptions(const JsonReader& app);

  int FreeKeysDefault() const { return freeKeysDefault; }
  /// Seconds before a popup shows its decline button.
  float NoThanksDelay() const { return noThanksDelay; }

  /// The game's page in the store; empty when it has none.
  const std::string& RateUrl() const { return rateGooglePlayUrl; }

  bool HideButtonHome() const { return hideButtonHome; }
  bool HideButtonFreePrize() const { return hideButtonFreePrize; }
  bool HideButtonShop() const { return hideButtonShop; }
  bool HidePowerUps() const { return hidePowerUps; }
  bool HideAdbreak() const { return hideAdbreak; }
  bool HideBlimp() const { return hideBlimp; }
  bool HideSecretGift() const { return hideSecretGift; }
  bool HidePanelKeys() const { return hidePanelKeys; }
  bool HideResultUIBoard() const { return hideResultUIBoard; }
  bool HideButtonDownload() const { return hideButtonDownload; }
  bool HideCheats() const { return hideCheats; }

  bool ToggleBGM() const { return toggleBGM; }
  bool TogglePlacedUI() const { return togglePlacedUI; }
  bool IsZoomOutLimitEnabled() const { return isZoomOutLimitEnabled; }
  bool IsSpreadPaintStickerEnabled() const { return isSpreadPaintStickerEnabled; }
  void SetSpreadPaintStickerEnabled(bool value) { isSpreadPaintStickerEnabled = value; }

  // The debug panel changes these while the game runs.
  bool hideButtonHome;
  bool hideButtonFreePrize;
  bool hideButtonShop;
  bool hidePowerUps;
  bool hideAdbreak;
  bool hideBlimp;
  bool hideSecretGift;
  bool hidePanelKeys;
  bool hideResultUIBoard;
  bool hideButtonDownload;
  bool hideCheats;
  bool toggleBGM = true;
  bool togglePlacedUI = true;
  bool isZoomOutLimitEnabled = false;

 private:
  int freeKeysDefault;
  float noThanksDelay;
  std::string rateGooglePlayUrl;
  bool isSpreadPaintStickerEnabled = false;
};

}  // namespace peel
