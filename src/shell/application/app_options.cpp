/*
 * Reads the application's switches and tuning values from the configuration once, at construction.
 */
#include "shell/application/app_options.h"

namespace peel {

// The free keys are read with bounds of 0 and INT32_MAX, the delay with 0 and 60 seconds. Members
// without an entry here keep the initial values given in the class.
AppOptions::AppOptions(const JsonReader& app)
    : hideButtonHome(app["hideButtonHome"].Bool()),
      hideButtonFreePrize(app["hideButtonFreePrize"].Bool()),
      hideButtonShop(app["hideButtonShop"].Bool()),
      hidePowerUps(app["hidePowerUps"].Bool()),
      hideAdbreak(app["hideAdbreak"].Bool()),
      hideBlimp(app["hideBlimp"].Bool()),
      hideSecretGift(app["hideSecretGift"].Bool()),
      hidePanelKeys(app["hidePanelKeys"].Bool()),
      hideResultUIBoard(app["hideResultUIBoard"].Bool()),
      hideButtonDownload(app["hideButtonDownload"].Bool()),
      hideCheats(app["hideCheats"].Bool()),
      freeKeysDefault(app["freeKeysDefault"].Int(0, INT32_MAX)),
      noThanksDelay(app["noThanksDelay"].Float(0, 60)),
      rateGooglePlayUrl(app["rateGooglePlayUrl"].Text()) {}

}  // namespace peel
