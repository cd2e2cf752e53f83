/*
 * Opens the no-ads popups at several screen sizes, checks that shown texts fit and shown buttons
 * can be tapped, and writes a screenshot of each. One helper does the checking and the picture;
 * the tests bring the game into the state each popup needs, resize the screen, show, review and
 * hide. The reminder test also moves the server clock to get both of its views.
 */
#include <fmt/core.h>

#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/base/screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/inspection.h"
#include "menus/main/menu_snapshots.h"
#include "shell/app_controller.h"
#include "store/no_ads/no_ads_popups.h"
#include "store/no_ads/prepaid_no_ads_popup_notify_expired_ui_controller.h"
#include "store/offers/popup_offer_bundle.h"
#include "support/game_test.h"

namespace peel {
namespace {

using Reminder = PrepaidNoAdsPopupNotifyExpiredUIController;
// Width and height: two portrait shapes, one taller than the other, and one landscape.
constexpr std::pair<int, int> Sizes[] = {{540, 960}, {540, 1200}, {1280, 800}};

class NoAdsLooks : public GameTest {
 protected:
  /// Checks that nothing in the popup is cut off, and leaves a picture of it to look at.
  void Review(std::string_view popup, const std::string& name) {
    RunSeconds(1.5);
    Node& node = ui::PartOf(World::Get().ActiveScene(), popup);
    for (const auto& text : node.FindAllInChildren<Text>()) {
      // Hidden texts and buttons are passed over, since a popup holds sections that are not in use
      // and those need not fit.
      if (IsShown(text->GetNode()))
        EXPECT_FALSE(text->Overflows()) << name << ": " << text->GetNode().Path();
    }
    for (const auto& button : node.FindAllInChildren<Button>()) {
      if (IsShown(button->GetNode()))
        EXPECT_TRUE(TapPointOf(button->GetNode())) << name << ": " << button->GetNode().Path();
    }
    files.Write(BuildPath("no_ads/" + name + ".png"), Graphics::Get().Screenshot().EncodePng());
  }
};

TEST_F(NoAdsLooks, EveryOfferFitsEveryScreen) {
  Boot(R"({"liveOps": {"gameConfiguration": {"noAdsBundle": 1, "noAdsOfflinePlay": 1}}})");
  MenuSnapshots::InitializeNoAdsBundleEnabledOnStart();
  AppController::Instance()->ClaimHourlyRemoveAds(720);
  for (const auto& [width, height] : Sizes) {
    Screen::Get().Resize(width, height);
    const std::string size = "-" + std::to_string(width) + "x" + std::to_string(height);
    // The controllers are of different types, hence the generic lambda. The second after Hide lets
    // one popup leave before the next is measured and pictured.
    const auto show = [&](auto* popup, std::string_view name) {
      popup->Show();
      Review(name, std::string(name) + size);
      popup->Hide();
      RunSeconds(1);
    };
    show(PrepaidNoAdsPopupUIController::Instance().Get(), "PrepaidNoAdsPopup");
    show(NoAds7DaysPopupUIController::Instance().Get(), "NoAds7DaysPopup");
    show(NoAdsLifetimePopupUIController::Instance().Get(), "NoAdsLifetimePopup");
    show(NoAdsOnlyPopupUIController::Instance().Get(), "NoAdsOnlyPopup");

    PopupOfferBundle& offer = *PopupOfferBundle::Instance();
    offer.ShowPopup({});
    Review("PopupOfferBundle", "PopupOfferBundle" + size);
    offer.Hide(true);
    RunSeconds(1);
  }
}

TEST_F(NoAdsLooks, BothRemindersFitEveryScreen) {
  Boot();
  AppController::Instance()->ClaimHourlyRemoveAds(720);
  Reminder& reminder = *Reminder::Instance();
  const auto shift = [this](int64_t seconds) {
    services->GetServerClock().Shift(TimeSpan::FromSeconds(static_cast<double>(seconds)));
  };
  // 720 hours are 30 days, so this moves on by 28 and leaves two: inside the three-day window,
  // with room for all the sizes before it closes.
  shift(static_cast<int64_t>(AppController::HourlyRemoveAdsTimeLeft()) -
        2 * Reminder::DayInSeconds);
  for (const char* view : {"willExpire", "hasExpired"}) {
    for (const auto& [width, height] : Sizes) {
      Screen::Get().Resize(width, height);
      for (const auto key :
           {Reminder::PrefsShownIn3Days, Reminder::PrefsShownIn1Day, Reminder::PrefsShownExpired}) {
        // A window that has been shown stays shut for the same end, so without clearing these keys
        // only the first size would open the popup.
        SecurePrefs::DeleteKey(key);
      }
      // Set again on each pass, because the expired view ends the reminders for the purchase and
      // the next size would find nothing to show.
      UserData::SetIsUserAlreadyBoughtPrepaidNoAds(true);
      reminder.TryShow();
      Review("PrepaidNoAdsExpiredPopup",
             fmt::format("PrepaidNoAdsExpiredPopup-{}-{}x{}", view, width, height));
      reminder.Hide();
      RunSeconds(1);
    }
    // From two days before the end to about one day after it, which gives the second round the
    // expired view.
    shift(3 * Reminder::DayInSeconds);
  }
}

}  // namespace
}  // namespace peel
