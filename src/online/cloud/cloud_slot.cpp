/*
 * Wraps the callbacks of the saved games service in tasks that can be awaited one after another.
 * The operations share the handle of the opened saved game: Open fills it, and reading, writing or
 * deleting uses the one that is there or signs in and opens its own. Use empties it again, so the
 * next operation starts from a fresh open.
 */
#include "online/cloud/cloud_slot.h"

#include <utility>

#include "core/save/secure_prefs.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/routine/waits.h"

namespace peel {
namespace {

constexpr std::string_view SavedGameName = "savedata";

std::string_view Text(bool value) { return value ? "True" : "False"; }

Task<bool> SignIn() {
  return WaitForAnswer<bool>([](auto done) { SavedGames::Get().Authenticate(done); });
}

}  // namespace

Task<bool> CloudSlot::Open() {
  LogInfo("[LOAD] OpenSavedGame");
  const SavedGameOpened opened = co_await WaitForAnswer<SavedGameOpened>(
      [](auto done) { SavedGames::Get().Open(SavedGameName, done); });
  LogInfo("[LOAD] OpenSavedGame callback! Status = {}", ToString(opened.status));
  LogInfo("[LOAD] OpenSavedGame metadata = {}", opened.handle.name);
  if (opened.status != SavedGameStatus::Success) co_return false;
  // Set on success only, so a failed open leaves an earlier handle in place.
  handle = opened.handle;
  co_return true;
}

Task<CloudSlot::Content> CloudSlot::SignInAndRead() {
  LogInfo("[LOAD] Authenticate");
  const bool isSignedIn = co_await SignIn();
  LogInfo("[LOAD] Authenticate Callback!");
  LogInfo("[LOAD] loginStatus = {}", Text(isSignedIn));
  if (!isSignedIn) co_return {Content::Outcome::NotSignedIn};

  // A handle left by an earlier Open is used as it is; only without one is the saved game opened
  // here.
  if (!handle) {
    LogInfo("[LOAD] savedGameMetadata is null, call OpenSavedGame()");
    const bool isOpen = co_await Open();
    LogInfo("[LOAD] OpenSavedGame callback! isSucceed = {}", Text(isOpen));
    if (!isOpen) co_return {Content::Outcome::Failed};
  }

  LogInfo("[LOAD] LoadData(); savedGameMetadata = {}", handle->name);
  LogInfo("[LOAD] savedGameClient = {}", TypeName(typeid(SavedGames)));
  SavedGameRead read = co_await WaitForAnswer<SavedGameRead>(
      [this](auto done) { SavedGames::Get().Read(*handle, done); });
  const bool isRead = read.status == SavedGameStatus::Success;
  LogInfo("[LOAD] ReadBinaryData() callback! loadStatus = {}", ToString(read.status));
  LogInfo("[LOAD] ReadBinaryData() data is null? {}", Text(!isRead));
  if (isRead) LogInfo("[LOAD] data size is {}", read.bytes.size());
  LogInfo("[LOAD] Processing Data");
  if (!isRead) co_return {Content::Outcome::Failed};
  co_return {Content::Outcome::Read, std::move(read.bytes)};
}

Task<CloudSlot::Content> CloudSlot::Read() {
  Content content = co_await SignInAndRead();
  // Dropped on every outcome, including a failed sign-in. The content owns its bytes and does not
  // need the handle.
  handle.reset();
  LogInfo("[LOAD] OnProcessComplete() {} {}", Text(!content.bytes.empty()),
          Text(content.outcome == Content::Outcome::Read));
  co_return content;
}

Task<bool> CloudSlot::Write() {
  if (!co_await SignIn()) co_return false;
  if (!handle && !co_await Open()) co_return false;
  // Taken out of the member before the commit, so it is gone whether or not the commit works. The
  // local lives in the coroutine's frame and outlasts the wait, which the lambda's reference
  // relies on.
  const SavedGameHandle opened = *std::exchange(handle, std::nullopt);
  const SavedGameStatus status = co_await WaitForAnswer<SavedGameStatus>(
      [&](auto done) { SavedGames::Get().Commit(opened, SecurePrefs::Serialize().value(), done); });
  co_return status == SavedGameStatus::Success;
}

Task<bool> CloudSlot::Delete() {
  // The read shows whether there is anything to delete, and leaves the handle open for the
  // deletion.
  const Content content = co_await SignInAndRead();
  const std::optional<SavedGameHandle> opened = std::exchange(handle, std::nullopt);
  // With no bytes, NotSignedIn and Read both answer true, as there is nothing to remove. Failed
  // answers false, since the read could not tell.
  if (content.bytes.empty()) co_return content.outcome != Content::Outcome::Failed;
  // Bytes come only from a read made with an open handle, so opened holds a value here.
  const SavedGameStatus status = co_await WaitForAnswer<SavedGameStatus>(
      [&](auto done) { SavedGames::Get().Delete(opened.value(), done); });
  co_return status == SavedGameStatus::Success;
}

}  // namespace peel
