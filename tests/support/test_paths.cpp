/*
 * Joins names onto the source, build and temporary folders that tests use.
 */
#include "support/test_paths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/files.h"

namespace peel {

std::string SourcePath(std::string_view name) { return JoinPath(SOURCE_FOLDER, name); }

std::string BuildPath(std::string_view name) { return JoinPath(BUILD_FOLDER, name); }

TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / "peelpage-test-XXXXXX") {
  // mkdtemp overwrites the six X's in place, so `path` then holds the real name.
  if (!mkdtemp(path.data())) throw FileError("Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::Path(std::string_view name) const { return JoinPath(path, name); }

}  // namespace peel
