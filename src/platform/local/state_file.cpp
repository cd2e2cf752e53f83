/*
 * Moves text between a file and its caller, and turns file errors into a log line or a returned
 * message.
 */
#include "platform/local/state_file.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace peel {

bool StateFile::Save(std::string_view text) const {
  const std::string trouble = SaveQuietly(text);
  if (!trouble.empty()) LogError("{}", trouble);
  return trouble.empty();
}

std::string StateFile::SaveQuietly(std::string_view text) const {
  try {
    Files::Get().Write(path, text);
    return {};
  } catch (const FileError& error) {
    return error.what();
  }
}

void StateFile::TryRead(const std::function<void(const std::string&)>& use) const {
  if (!Files::Get().Has(path)) return;
  try {
    // `use` runs inside the try, so text that cannot be parsed is treated like a file that cannot
    // be read. A missing file is no trouble and logs nothing.
    use(Files::Get().Read(path));
  } catch (const std::exception& error) {
    LogError("{} is damaged, starting afresh: {}", path, error.what());
  }
}

}  // namespace peel
