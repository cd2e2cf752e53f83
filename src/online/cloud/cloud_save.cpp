#include "online/cloud/cloud_save.h"

#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/alerts.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr const char* UnexpectedError = "An unexpected error has occurred";

void LogUnusable(const std::exception& error) {
  LogError("Error parsing save file {}", error.what());
}

void Adopt(SaveEntries entries) {
  SecurePrefs::Replace(std::move(entries));
  UserData::ClearCache();
  UserData::Initialize();
  if (AppController::Instance()) AppController::LoadAccount();
}

void ReloadMenu() {
  if (!World::Get().IsSceneLoaded(scenes::Menu)) return;
  LoadingController::Instance()->SceneTransition(scenes::Menu, scenes::Menu);
}

}  // namespace

Routine CloudSave::Save(Callback<bool> onComplete) {
  if (!SecurePrefs::IsInitialized()) co_return;
  if (const Ref<TibController> hub = TibController::Instance()) hub->SaveProgress();
  const bool isSaved = co_await slot.Write();
  const auto report = Callback<>::Unowned([onComplete, isSaved] { onComplete(isSaved); });
  if (isSaved) {
    Alerts::Get().Show("Save Successful", "Game saved successfully", report);
  } else {
    Alerts::Get().Show("Save Failed", UnexpectedError, report);
  }
}

Routine CloudSave::Load(Callback<bool> onComplete) {
  const UsableCopy copy = co_await ReadUsableCopy();
  // The copy is applied before anything is said, so that a load has one answer and it is true. A
  // copy that cannot be applied leaves the save as it was.
  if (copy.blob.empty() || !Apply(copy.blob)) {
    // "No saved data" only when the cloud has answered that it holds none: a failed read, a
    // player who is not signed in or a damaged copy says nothing about whether a copy exists.
    Alerts::Get().Show("Load Failed",
                       copy.isMissing ? "No saved data exists yet" : UnexpectedError);
    onComplete(false);
    co_return;
  }
  // The menu shows what was loaded once the player has read that it was.
  const Callback<> reload(this, [onComplete] {
    ReloadMenu();
    onComplete(true);
  });
  Alerts::Get().Show("Load Successful", "Game loaded successfully", reload);
}

Routine CloudSave::LoadSilently(Callback<bool, std::string> onComplete) {
  const UsableCopy copy = co_await ReadUsableCopy();
  onComplete(!copy.blob.empty(), copy.blob);
}

Routine CloudSave::Delete(Callback<bool> onComplete) {
  const bool isGone = co_await slot.Delete();
  if (isGone) {
    Alerts::Get().Show("Delete Successful", "Data has been successfully deleted");
  } else {
    Alerts::Get().Show("Delete Failed", UnexpectedError);
  }
  onComplete(isGone);
}

Routine CloudSave::Open(Callback<bool> onOpened) { onOpened(co_await slot.Open()); }

Task<CloudSave::UsableCopy> CloudSave::ReadUsableCopy() {
  CloudSlot::Content content = co_await slot.Read();
  UsableCopy copy{.blob = std::move(content.bytes)};
  copy.isMissing = content.outcome == CloudSlot::Content::Outcome::Read && copy.blob.empty();
  try {
    if (!copy.blob.empty()) SecurePrefs::Decode(copy.blob);
  } catch (const std::runtime_error& error) {
    LogUnusable(error);
    copy.blob.clear();
  }
  co_return copy;
}

bool CloudSave::Apply(const std::string& blob) {
  std::optional<SaveEntries> previous;
  try {
    if (blob.empty()) throw std::runtime_error("the copy is empty");
    SaveEntries restored = SecurePrefs::Decode(blob);
    previous = SecurePrefs::Decode(SecurePrefs::Serialize().value());
    Adopt(std::move(restored));
  } catch (const std::runtime_error& error) {
    // A copy can decrypt whole and still hold an entry that does not, or a key twice; whatever
    // fails on the way, the device's save is put back.
    LogUnusable(error);
    if (previous) Adopt(std::move(*previous));
    return false;
  }
  onApplied.Raise();
  return true;
}

}  // namespace peel
