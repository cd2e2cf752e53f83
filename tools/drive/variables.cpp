/*
 * Hands the value to the local live-ops, or, if they do not take it, edits the save file on disk
 * through SecurePrefs, which must be initialised before it is used.
 */
#include "drive/variables.h"

#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "engine/base/files.h"
#include "platform/local/live_ops/local_live_ops.h"

namespace peel {

void PresetVariable(const JsonReader& config, const std::string& id, const std::string& value) {
  if (dynamic_cast<LocalLiveOps&>(LiveOps::Get()).OverrideVariable(id, value)) return;

  const JsonReader hub = config["hub"];
  Files& files = Files::Get();
  const std::string path = files.DataPath(hub["securePrefsFilename"].TextOr("save.dat"));
  SecurePrefs::Init(hub["securePrefsKey"].Text(), hub["securePrefsSerializeKey"].Text());
  // An existing save is read first, so that writing it back keeps its other values.
  if (files.Has(path)) SecurePrefs::Deserialize(files.Read(path));
  SecurePrefs::SetString(RemoteVars::GetSecurePrefsKey(id), value);
  files.Write(path, *SecurePrefs::Serialize());
  SecurePrefs::Reset();
}

}  // namespace peel
