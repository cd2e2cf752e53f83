#include "drive/variables.h"

#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "engine/base/files.h"

namespace peel {

void PresetVariable(const JsonReader& config, const std::string& id, const std::string& value) {
  // Not yet built: delivery by the live-ops stand-in.
  const JsonReader hub = config["hub"];
  Files& files = Files::Get();
  const std::string path = files.DataPath(hub["securePrefsFilename"].TextOr("save.dat"));
  SecurePrefs::Init(hub["securePrefsKey"].Text(), hub["securePrefsSerializeKey"].Text());
  if (files.Has(path)) SecurePrefs::Deserialize(files.Read(path));
  SecurePrefs::SetString(RemoteVars::GetSecurePrefsKey(id), value);
  files.Write(path, *SecurePrefs::Serialize());
  SecurePrefs::Reset();
}

}  // namespace peel
