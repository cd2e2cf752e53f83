/*
 * Swaps the player's whole key balance for compasses and hints and lists the result in a popup.
 * ConvertKeys does the arithmetic alone, without touching player data. Show opens the popup and
 * starts the grant, which claims the rewards and clears the keys together; the rows are built in
 * the step after it. Hide clears the rows for the next showing.
 */
#include "economy/keys/keys_convert_ui_controller.h"

#include <memory>

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "economy/reward_library.h"

namespace peel {
namespace {

constexpr int64_t KeysPerCompass = 30;
constexpr int64_t KeysPerHint = 10;

}  // namespace

// 75 keys hold one full round of 40 with 35 left, which buys another compass: 2 compasses and 1
// hint, with 5 keys lost. 69 keys leave 29 after the round, too few for a compass, so they give 1
// compass and 3 hints.
ConvertedKeys ConvertKeys(int64_t keys) {
  // 7 keys still give one hint, while zero or a negative balance gives nothing.
  if (keys < KeysPerHint) return {.hints = keys > 0 ? 1 : 0};
  const int64_t pairs = keys / (KeysPerCompass + KeysPerHint);
  const int64_t rest = keys % (KeysPerCompass + KeysPerHint);
  if (rest >= KeysPerCompass) return {.compasses = pairs + 1, .hints = pairs};
  return {.compasses = pairs, .hints = pairs + rest / KeysPerHint};
}

void KeysConvertUIController::AddTo(Node& parent) {
  using namespace ui;
  View view;
  view.popup = Popup(parent, "KeysConvertPopup", {.title = "Keys Converted"},
                     Column{Body("Your keys have become power-ups!"),
                            Row().Name("rewardContainer").Into(view.rewardContainer),
                            PrimaryButton("buttonOK", "OK")
                                .Add<ImageShineEffect>()
                                .Into(view.buttonOK)
                                .Into(view.imageShineEffect)}
                         .Gap(space::Medium));
  view.popup->GetNode().Add<KeysConvertUIController>(view);
}

void KeysConvertUIController::OnWake() {
  view.buttonOK->onClick.Connect(this, &KeysConvertUIController::Hide);
}

// Converts each time it is called. With no keys left, a further call grants nothing and lists no
// rows.
void KeysConvertUIController::Show() {
  view.imageShineEffect->Play();
  view.popup->Show();
  InitRewardUI();
}

void KeysConvertUIController::InitRewardUI() {
  // The whole balance is the price of the power-ups: both reach the disk in one save, and the
  // rows show what that save holds.
  const auto granted = std::make_shared<RewardList>();
  Grant("the key conversion")
      .Give([granted] {
        const auto grant = [&granted](const RewardSO& unit, int64_t count) {
          // A kind that comes out at zero gets neither a claim nor a row in the popup.
          if (count <= 0) return;
          granted->push_back(RewardSO::Multiply(unit, count));
          granted->back()->Claim();
        };
        const ConvertedKeys converted = ConvertKeys(UserData::Keys());
        grant(*RewardLibrary::Compass(), converted.compasses);
        grant(*RewardLibrary::Hint(), converted.hints);
        // Comes after ConvertKeys has read the balance; the other way round there would be nothing
        // to convert.
        UserData::ResetKeys();
      })
      .Then([screen = Ref<KeysConvertUIController>(this), granted] {
        // The popup may be gone by the time this step runs. The rewards are granted all the same,
        // and only the listing is skipped.
        if (!screen) return;
        for (const RewardPtr& reward : *granted) {
          ui::RewardCell(reward->IconRewardPopUp(), std::to_string(reward->Amount()))
              .Build(*screen->view.rewardContainer);
        }
      })
      .Commit();
}

void KeysConvertUIController::Hide() {
  view.imageShineEffect->Stop();
  // The rows go when the hiding is done, so they do not vanish from a window still in view. Left
  // in place, they would be listed again beside the next ones.
  view.popup->Hide({this, [this] { view.rewardContainer->DestroyChildren(); }});
}

}  // namespace peel
