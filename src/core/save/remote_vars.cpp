/*
 * Keeps a process-wide table of variables as texts, and mirrors forced values in SecurePrefs under
 * a prefixed key. Registering picks the saved value or the default, forcing writes both the table
 * and the save, and a value that does not parse gives way to the default again. Load offers the
 * variables that are open to it to two callbacks and forces what they answer. SecurePrefs must be
 * initialized before an unlocked variable is registered, because registering looks for its saved
 * value.
 */
#include "core/save/remote_vars.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "core/save/secure_prefs.h"
#include "engine/base/log.h"
#include "platform/orvo_analytics.h"

namespace peel {
namespace {

constexpr std::string_view PrefsRemoteVarsPrefix = "RemoteVarsV2_";

// Add fills `varsDict` and `defaults` together and Clear empties both, so an id found in one is in
// the other.
struct Registry {
  std::map<std::string, std::string, std::less<>> varsDict;
  std::map<std::string, std::string, std::less<>> defaults;
  std::set<std::string> lockSet;
  std::set<std::string> ignoreLoadSet;
};

Registry registry;

}  // namespace

void RemoteVars::Add(std::string_view id, std::string_view defaultValue, bool lockToDefault,
                     bool ignoreLoad) {
  if (Has(id)) throw std::logic_error("RemoteVars " + std::string(id) + " is already registered.");

  const std::string key = GetSecurePrefsKey(id);
  // A locked variable never asks the save, so its old entry stays there unread.
  const bool isKept = !lockToDefault && SecurePrefs::HasKey(key);
  registry.varsDict.emplace(id, isKept ? SecurePrefs::GetString(key) : std::string(defaultValue));
  registry.defaults.emplace(id, defaultValue);
  // Clear leaves these two sets alone, so an id locked once stays skipped by Load until Reset,
  // even when it is registered again without the flag.
  if (lockToDefault) registry.lockSet.emplace(id);
  if (ignoreLoad) registry.ignoreLoadSet.emplace(id);
}

void RemoteVars::Add(std::string_view id, int64_t defaultValue, bool lockToDefault,
                     bool ignoreLoad) {
  // A kept value of a number comes from the save, so one that is not a number is dropped there
  // and the default stands.
  const std::string key = GetSecurePrefsKey(id);
  // The result is not needed: the call deletes an entry that does not parse, so that HasKey in the
  // text overload then answers false.
  if (!lockToDefault && SecurePrefs::HasKey(key)) SecurePrefs::GetLong(key);
  Add(id, std::to_string(defaultValue), lockToDefault, ignoreLoad);
}

void RemoteVars::ForceSet(std::string_view id, std::string_view value) {
  std::string* text = FindOrLog(id);
  if (!text) return;
  *text = value;
  SecurePrefs::SetString(GetSecurePrefsKey(id), *text);
}

void RemoteVars::ForceSet(std::string_view id, int64_t value) {
  ForceSet(id, std::to_string(value));
}

bool RemoteVars::Has(std::string_view id) { return registry.varsDict.contains(id); }

std::string RemoteVars::GetSecurePrefsKey(std::string_view id) {
  return SaveKey(PrefsRemoteVarsPrefix, id).ToString();
}

void RemoteVars::Load(
    const std::function<bool(const std::string& id)>& validation,
    const std::function<std::string(const std::string& id, const std::string& current)>& read) {
  if (!SecurePrefs::IsInitialized()) {
    LogError("RemoteVars requires SecurePrefs to be initialized.");
    return;
  }
  const auto snapshot = registry.varsDict;  // The callbacks may register more.
  for (const auto& [id, text] : snapshot) {
    if (registry.ignoreLoadSet.contains(id) || registry.lockSet.contains(id)) continue;
    // The current text comes from the live table and not from the snapshot, so a value that an
    // earlier callback forced is seen.
    if (validation(id)) ForceSet(id, read(id, Get<std::string>(id)));
  }
}

void RemoteVars::Clear() {
  // The saved values stay in SecurePrefs, and registering an unlocked id again picks them up.
  registry.varsDict.clear();
  registry.defaults.clear();
}

void RemoteVars::Reset() { registry = {}; }

std::string* RemoteVars::FindOrLog(std::string_view id) {
  const auto found = registry.varsDict.find(id);
  if (found != registry.varsDict.end()) return &found->second;
  LogError("RemoteVars {} does not exist.", id);
  return nullptr;
}

// The id must be registered, since the lookups here are not checked; Get makes sure of that
// through FindOrLog. For Get<int>, a forced "high" with the default 5 is reported, deleted from
// the save and read as 5.
const std::string& RemoteVars::DropUnreadable(std::string_view id) {
  const std::string message =
      fmt::format("Error reading remote variable: {}: \"{}\" is not of its kind", id,
                  registry.varsDict.find(id)->second);
  LogError("{}", message);
  OrvoAnalytics::ErrorEvent(ErrorEventType::Critical, message);
  SecurePrefs::DeleteKey(GetSecurePrefsKey(id));
  std::string& value = registry.varsDict.find(id)->second;
  value = registry.defaults.find(id)->second;
  return value;
}

}  // namespace peel
