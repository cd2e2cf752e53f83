/*
 * Open, Read, Commit and Delete all pass through Serve, which journals the request, checks that it
 * is in order and turns a file error into a status, so that they only supply the work on the file.
 * A sign-in has to come first, and Activate before that. The status is settled during the call
 * itself; Answer then carries it to the callback.
 */
#include "platform/local/local_saved_games.h"

#include <algorithm>
#include <cctype>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace peel {
namespace {

// Without dots, a name can be neither a path nor another stand-in's file.
bool IsValidName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

}  // namespace

void LocalSavedGames::Authenticate(Callback<bool> onSignedIn) {
  const bool isOffline = context.network && context.network->IsFailing();
  isSignedIn = isActive && !isOffline && Mode() != "signedout";
  Answer(std::move(onSignedIn), isSignedIn);
}

void LocalSavedGames::Open(std::string_view name, Callback<SavedGameOpened> onOpened) {
  // No work is needed here: a name that was never committed opens with Success too.
  const SavedGameStatus status = Serve("open", name, [](const std::string&) {});
  Answer(std::move(onOpened), {status, {std::string(name)}});
}

void LocalSavedGames::Read(const SavedGameHandle& handle, Callback<SavedGameRead> onRead) {
  std::string bytes;
  const SavedGameStatus status = Serve("read", handle.name, [&](const std::string& path) {
    // Thrown inside the work, so that Serve answers InternalError just as for a real file error.
    if (Mode() == "unreadable") throw FileError("The saved game cannot be read");
    // A game that was never committed reads as Success with no bytes.
    if (Files::Get().Has(path)) bytes = Files::Get().Read(path);
  });
  Answer(std::move(onRead), {status, std::move(bytes)});
}

void LocalSavedGames::Commit(const SavedGameHandle& handle, std::string bytes,
                             Callback<SavedGameStatus> onCommitted) {
  const auto write = [&](const std::string& path) { Files::Get().Write(path, bytes); };
  Answer(std::move(onCommitted), Serve("commit", handle.name, write));
}

void LocalSavedGames::Delete(const SavedGameHandle& handle, Callback<SavedGameStatus> onDeleted) {
  const auto remove = [](const std::string& path) { Files::Get().Remove(path); };
  Answer(std::move(onDeleted), Serve("delete", handle.name, remove));
}

SavedGameStatus LocalSavedGames::Serve(std::string_view request, std::string_view name,
                                       const std::function<void(const std::string&)>& work) {
  Record(request, {{"name", name}});
  // The first check that fails gives the status: a bad name sent while signed out gets
  // AuthenticationError, not BadInputError.
  if (!isSignedIn) return SavedGameStatus::AuthenticationError;
  if (!IsValidName(name)) return SavedGameStatus::BadInputError;
  if (IsFailing()) return SavedGameStatus::TimeoutError;
  try {
    work(context.RemotePath(name));
    return SavedGameStatus::Success;
  } catch (const FileError& error) {
    LogError("{}", error.what());
    return SavedGameStatus::InternalError;
  }
}

}  // namespace peel
