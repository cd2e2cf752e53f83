/*
 * Turns a bare file name into a path under the device's folder or the remote one.
 */
#include "platform/local/local_context.h"

#include "engine/base/files.h"

namespace peel {

std::string LocalContext::DevicePath(std::string_view name) const {
  return JoinPath(options.deviceFolder, name);
}

std::string LocalContext::RemotePath(std::string_view name) const {
  return JoinPath(options.remoteFolder, name);
}

}  // namespace peel
