/*
 * Drives the profile editor through taps and typed text in the booted game, and compares what it
 * shows with the stored user data. A tap on an item makes a pending choice, and the kind of item
 * sets the mode: unlocked, for purchase, or won in tournaments. Save writes the pending choice and
 * name to the profile, while hiding the popup or changing tab drops what is pending. Keys, unlocks
 * and store purchases come from outside the editor, so the tests change them directly and then
 * look at how it follows.
 */
#include "core/effects/image_shine_effect.h"
#include "core/kit/popup.h"
#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "menus/books/book_cards_fixture.h"
#include "online/profile/profile_texts.h"
#include "online/profile/profile_ui_controller.h"
#include "platform/game_server.h"
#include "platform/local/device/local_alerts.h"
#include "shell/app_controller.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

using Mode = ProfileUIController::ProfileHandleMode;

class ProfileEditorTest : public BookCardsTest {
 protected:
  ProfileEditorTest() {
    Boot();
    OpenMenu();
  }

  // Dereferences the instance unchecked, so it relies on the constructor having booted the game
  // and opened the menu.
  static ProfileUIController& Editor() { return *ProfileUIController::Instance(); }
  static const ProfileView& View() { return Editor().View(); }
  static Node& Cell(std::string_view id) { return Part(Popup("ProfilePopup"), id); }

  void Open() {
    Editor().Show();
    RunSeconds(1);
  }

  /// Moves to the pack with this id.
  void ShowPack(std::string_view packId) {
    // The packs go round, so as many taps as there are packs visit them all, and a wrong id fails
    // instead of looping forever. FAIL leaves this function but not the test that called it.
    for (size_t turns = 0; turns < AvatarSO::Get().avatarPacks.size(); ++turns) {
      if (ShownPackId() == packId) return;
      Tap(View().buttonNextPack, 0.5);
    }
    FAIL() << "No pack " << packId;
  }

  // A negative index turns into a huge size_t, so at() throws instead of reading outside the list.
  static std::string ShownPackId() {
    return AvatarSO::Get()
        .avatarPacks.at(static_cast<size_t>(Editor().ActiveAvatarPackIndex()))
        .packId;
  }

  // The field is emptied first, so the new name replaces the old one. The text gets its frames
  // before Enter is queued, because Enter ends the edit and with it the checks on the name begin.
  void TypeName(std::string_view name) {
    Tap(View().inputUsername, 0.1);
    View().inputUsername->SetText("");
    Input::Get().QueueText(name);
    RunFrames();
    Input::Get().QueueKey(Key::Enter);
    RunSeconds(0.2);
  }

  // Save can be off in two ways, hidden or greyed out, and both count as not live.
  static bool IsSaveLive() {
    return View().buttonSave->GetNode().IsActiveInHierarchy() &&
           View().buttonSave->IsInteractable();
  }
  static bool IsLocked(std::string_view id) { return Shows(Cell(id), "iconLock"); }

  // Spends the whole balance before adding, so the result is exact: from 4 keys, SetKeys(5) gives
  // 5 and not 9.
  static void SetKeys(int keys) {
    UserData::ConsumeKeys(UserData::Keys(), true);
    UserData::AddKeys(keys, true);
  }

  // Clears alerts before and after, since one left open would cover the next taps. Closing one may
  // bring up another, hence the loops. The test store's dialog is tapped if the purchase opened
  // it.
  void BuyInStore(std::string_view packId) {
    auto& alerts = dynamic_cast<LocalAlerts&>(Alerts::Get());
    while (alerts.Current()) alerts.Choose(0);
    IAPManager::Instance()->Purchase(ProductIdOf(packId), "test", {});
    if (IsOverlayOpen("TestStore")) TapOverlay("TestStore", "buttonBuy");
    RunSeconds(1.5);
    while (alerts.Current()) alerts.Choose(0);
    RunSeconds(0.5);
  }
};

TEST_F(ProfileEditorTest, OpensFromTheSettingsOnTheFreePackWhichItUnlocks) {
  Tap(Menu().buttonSettings);
  Tap(Part(Popup("SettingsPopup"), "buttonProfile"));
  ASSERT_TRUE(Editor().IsShowing());
  EXPECT_EQ(ShownPackId(), "avatar_basic");
  EXPECT_TRUE(UserData::IsAvatarPackUnlocked("avatar_basic"));
  EXPECT_EQ(Editor().CurrentHandleMode(), Mode::Unlocked);
  EXPECT_EQ(View().textSave->GetText(), "SAVE");
  EXPECT_TRUE(Shows(Cell("avatar_basic_1"), "checkMark"));
  EXPECT_FALSE(IsSaveLive()) << "nothing has changed yet";

  // The packs go round both ways.
  const int count = static_cast<int>(AvatarSO::Get().avatarPacks.size());
  // One step back from index 0 lands on the last pack, and one step on returns to 0.
  Tap(View().buttonPrevPack, 0.5);
  EXPECT_EQ(Editor().ActiveAvatarPackIndex(), count - 1);
  Tap(View().buttonNextPack, 0.5);
  EXPECT_EQ(Editor().ActiveAvatarPackIndex(), 0);
}

TEST_F(ProfileEditorTest, ATournamentPackSavesOnlyWhatWasWonAndNeverABadName) {
  Open();
  ShowPack("avatar_tournament");
  EXPECT_EQ(Editor().CurrentHandleMode(), Mode::Tournament);
  EXPECT_EQ(View().textSave->GetText(), "Win tournament\nto collect the avatar");
  EXPECT_TRUE(IsLocked("avatar_champion_robot"));

  Tap(Cell("avatar_champion_robot"), 0.2);
  EXPECT_FALSE(IsSaveLive());

  // Tournament avatars are won one by one: this unlock frees the robot, and the ghost in the same
  // pack stays locked.
  UserData::UnlockAvatarItem("avatar_champion_robot");
  Tap(Cell("avatar_champion_robot"), 0.2);
  EXPECT_TRUE(IsSaveLive());
  EXPECT_FALSE(IsLocked("avatar_champion_robot"));
  EXPECT_TRUE(IsLocked("avatar_champion_ghost"));

  // Here Save follows the unlock alone, but the name that the filter refused is not saved.
  const std::string name = UserData::GetProfileData().displayName;
  TypeName("Bullshit");
  EXPECT_TRUE(Editor().HasProfanity());
  EXPECT_TRUE(IsShown(*View().textProfanity));
  Tap(View().buttonSave);
  EXPECT_EQ(UserData::GetProfileData().avatarId, "avatar_champion_robot");
  EXPECT_EQ(UserData::GetProfileData().displayName, name);
}

TEST_F(ProfileEditorTest, ABadNameBlocksSaveAndAGoodOneIsSavedWithItsTime) {
  Open();
  TypeName("Bullshit");
  // A new avatar alone would make Save live, so its staying off is due to the name.
  Tap(Cell("avatar_basic_3"), 0.2);
  EXPECT_FALSE(IsSaveLive());
  EXPECT_EQ(View().inputUsername->GetText(), "Bullshit");

  // A blank name is not kept: the field goes back to the saved one.
  TypeName("   ");
  EXPECT_EQ(View().inputUsername->GetText(), UserData::GetProfileData().displayName);

  // 30 characters are typed and the first 16 remain, the last of them a space.
  TypeName("The Sticker Fan Extraordinaire");
  EXPECT_EQ(View().inputUsername->GetText(), "The Sticker Fan ") << "as much as the field shows";
  TypeName("Sticker Fan");
  EXPECT_FALSE(Editor().HasProfanity());
  ASSERT_TRUE(IsSaveLive());
  // The two seconds leave time for the profile to reach the server, whose account is checked
  // below.
  Tap(View().buttonSave, 2);
  const ProfileData& saved = UserData::GetProfileData();
  EXPECT_EQ(saved.displayName, "Sticker Fan");
  EXPECT_EQ(saved.avatarId, "avatar_basic_3");
  const DateTime savedAt = ParseProfileTime(saved.updateTime).value_or(DateTime());
  EXPECT_LE(Clock::Get().LocalNow() - savedAt, TimeSpan::FromSeconds(3)) << saved.updateTime;
  EXPECT_EQ(GameServer::Get().Account()->user.displayName, "Sticker Fan");
  EXPECT_EQ(GameServer::Get().Account()->user.avatarUrl,
            "avatar=avatar_basic_3;frame=frame_default;");
}

TEST_F(ProfileEditorTest, TheWarningGoesWithTheBadNameThatTheFieldNoLongerShows) {
  // The warning can go in two ways: by closing and reopening, or by a blank name that brings the
  // saved one back.
  for (const bool isReopened : {true, false}) {
    Open();
    TypeName("Bullshit");
    ASSERT_TRUE(Editor().HasProfanity());
    if (isReopened) {
      Editor().Hide();
      RunSeconds(1);
      Open();
    } else {
      TypeName("  ");
    }
    EXPECT_FALSE(IsShown(*View().textProfanity)) << isReopened;
    // Picks an avatar other than the saved one, so Save has something to store. Nothing is saved,
    // so the second round starts from the same profile.
    Tap(Cell("avatar_basic_4"), 0.2);
    EXPECT_TRUE(IsSaveLive()) << isReopened;
    Editor().Hide();
    RunSeconds(1);
  }
}

TEST_F(ProfileEditorTest, AFrameIsBoughtOnlyWithEnoughKeys) {
  Open();
  Tap(View().buttonFrameTab);
  // frame_leaf costs 5 keys: 4 are one too few, and 5 are just enough and leave 0. The cell is
  // tapped after each change of balance so that the Purchase button is judged by the new one.
  SetKeys(4);
  Tap(Cell("frame_leaf"), 0.2);
  EXPECT_EQ(Editor().CurrentHandleMode(), Mode::Purchase);
  EXPECT_FALSE(View().buttonPurchase->IsInteractable());
  EXPECT_FALSE(View().purchaseShine->IsPlaying());
  EXPECT_TRUE(IsLocked("frame_leaf"));
  EXPECT_FALSE(IsLocked("frame_champion")) << "a tournament frame is won, not bought";

  SetKeys(5);
  Tap(Cell("frame_leaf"), 0.2);
  ASSERT_TRUE(View().buttonPurchase->IsInteractable());
  EXPECT_TRUE(View().purchaseShine->IsPlaying());
  Tap(View().buttonPurchase);
  EXPECT_EQ(UserData::Keys(), 0);
  // The stored name is "unlocked_frame_" followed by the id, which itself begins with "frame_".
  EXPECT_TRUE(SecurePrefs::GetBool("unlocked_frame_frame_leaf"));
  EXPECT_EQ(Editor().CurrentHandleMode(), Mode::Unlocked);
  EXPECT_FALSE(IsLocked("frame_leaf"));
  EXPECT_TRUE(IsSaveLive());
}

TEST_F(ProfileEditorTest, AStorePurchaseUnlocksItsItemAndOthersAreIgnored) {
  // Bought while the editor is closed, so the unlock must not depend on its being open.
  BuyInStore("avatar.pets");
  Open();
  ShowPack("avatar_pets");
  EXPECT_EQ(Editor().CurrentHandleMode(), Mode::Unlocked);
  EXPECT_FALSE(IsLocked("avatar_pets_cat"));

  // Bought while the editor shows the item, which it claims and shows as owned at once.
  Tap(View().buttonFrameTab);
  Tap(Cell("frame_rainbow"), 0.2);
  ASSERT_EQ(Editor().CurrentHandleMode(), Mode::Purchase);
  const IAPPackSO* rainbow = Editor().GetIAPPackSOByID("frame_rainbow");
  ASSERT_TRUE(rainbow);
  // Raises the signal by hand, without the store's dialog or any frames in between, so the checks
  // below see what the listeners did at once.
  AppController::Instance()->onNonConsumablePurchased.Raise(rainbow, rainbow->id);
  EXPECT_TRUE(UserData::IsFrameUnlocked("frame_rainbow"));
  EXPECT_EQ(Editor().CurrentHandleMode(), Mode::Unlocked);
  EXPECT_FALSE(IsLocked("frame_rainbow"));

  Tap(Cell("frame_gold"), 0.2);
  // A purchase of something unrelated, with no pack given, must leave the shown frame for sale.
  Editor().ApplyOnPurchased(nullptr, "unlock.daily");
  EXPECT_EQ(Editor().CurrentHandleMode(), Mode::Purchase);
  // The lookup takes the item's id with an underscore. The store's dotted id finds nothing.
  EXPECT_EQ(Editor().GetIAPPackSOByID("frame.rainbow"), nullptr);
}

// Any store purchase refreshes the editor; what shows stays for sale, and Save never wears it.
TEST_F(ProfileEditorTest, AStorePurchaseLeavesWhatItDidNotUnlockForSale) {
  Open();
  Tap(View().buttonFrameTab);
  SetKeys(0);
  Tap(Cell("frame_leaf"), 0.2);
  ASSERT_EQ(Editor().CurrentHandleMode(), Mode::Purchase);
  BuyInStore("avatar.pets");
  EXPECT_TRUE(UserData::IsAvatarPackUnlocked("avatar_pets"));
  EXPECT_EQ(Editor().CurrentHandleMode(), Mode::Purchase);
  EXPECT_FALSE(IsSaveLive());
  // Calls the handler directly, past the button that is off, so the handler itself must refuse to
  // wear a locked frame.
  Editor().OnClick_Save();
  EXPECT_NE(UserData::GetProfileData().frameId, "frame_leaf");
  // Nor does the Purchase button's handler unlock what the balance cannot pay.
  Editor().OnClick_Purchase();
  EXPECT_FALSE(UserData::IsFrameUnlocked("frame_leaf"));
  EXPECT_EQ(UserData::Keys(), 0);
}

TEST_F(ProfileEditorTest, ClosingOrChangingTabDropsThePendingChoice) {
  Open();
  // Chosen but not saved: after a trip to the frame tab, the check mark is back on the saved
  // avatar.
  Tap(Cell("avatar_basic_2"), 0.2);
  Tap(View().buttonFrameTab);
  Tap(View().buttonAvatarTab);
  EXPECT_TRUE(Shows(Cell("avatar_basic_1"), "checkMark"));
  EXPECT_FALSE(Shows(Cell("avatar_basic_2"), "checkMark"));

  TypeName("Someone Else");
  Editor().Hide();
  RunSeconds(1);
  EXPECT_FALSE(IsShown(*View().popup->window));
  EXPECT_EQ(View().inputUsername->GetText(), UserData::GetProfileData().displayName);
  // Gives the place of the first tournament avatar not yet won. The unicorn is at 0, so unlocking
  // it moves the answer to 1.
  EXPECT_EQ(Editor().GetNextTournamentAvatarIndex(), 0);
  UserData::UnlockAvatarItem("avatar_champion_unicorn");
  EXPECT_EQ(Editor().GetNextTournamentAvatarIndex(), 1);
}

}  // namespace
}  // namespace peel
