#include "engine/base/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace peel {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const std::string& path,
                       std::error_code reason = {errno, std::generic_category()}) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path, reason.message()));
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : OpenFile(path, flags, std::nothrow) {
    if (descriptor < 0) Fail("open", path);
  }
  /// Check IsOpen.
  OpenFile(const std::string& path, int flags, std::nothrow_t)
      : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~OpenFile() {
    if (IsOpen()) close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const { return descriptor >= 0; }

  std::string ReadAll(size_t expectedSize) const {
    std::string bytes(expectedSize + 1, '\0');
    for (size_t filled = 0;;) {
      if (filled == bytes.size()) bytes.resize(filled * 2);
      const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
      if (count < 0 && errno != EINTR) Fail("read", path);
      if (count > 0) filled += static_cast<size_t>(count);
      if (count == 0) {
        bytes.resize(filled);
        return bytes;
      }
    }
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", path);
      if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
  }

  void Flush() const {
    if (fsync(descriptor) != 0) Fail("flush", path);
  }

 private:
  const std::string& path;  ///< Each lives only within a call that is given its path.
  int descriptor;
};

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

void MakeFolderFor(const std::string& path) {
  std::error_code error;
  fs::create_directories(FolderOf(path), error);
  if (error) Fail("make the folder of", path, error);
}

// Hurries a rename to the disk. The file is whole either way, and some file systems refuse.
void TryFlushFolderOf(const std::string& path) {
  const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
  const bool needsSlash = !folder.empty() && !folder.ends_with('/') && !name.empty();
  return fmt::format("{}{}{}", folder, needsSlash ? "/" : "", name);
}

bool Files::Has(const std::string& path) const { return access(path.c_str(), F_OK) == 0; }

uint64_t Files::SizeOf(const std::string& path) const {
  std::error_code error;
  const uint64_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

std::vector<std::string> Files::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Files::Read(const std::string& path) {
  BeforeStep(Step::Read, path);
  return OpenFile(path, O_RDONLY).ReadAll(SizeOf(path));
}

void Files::Write(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  try {
    WriteAndFlush(temporary, path, bytes);
    BeforeStep(Step::Rename, path);
    if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  TryFlushFolderOf(path);
}

void Files::WriteAndFlush(const std::string& temporary, const std::string& path,
                          std::string_view bytes) {
  BeforeStep(Step::Create, path);
  MakeFolderFor(path);
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  BeforeStep(Step::Write, path);
  file.WriteAll(bytes);
  BeforeStep(Step::Flush, path);
  file.Flush();
}

// A journal appends a line now and then over an idle screen, so the folder is made only when the
// file cannot be opened without it.
void Files::Append(const std::string& path, std::string_view bytes) {
  constexpr int Flags = O_WRONLY | O_CREAT | O_APPEND;
  if (const OpenFile file(path, Flags, std::nothrow); file.IsOpen() || errno != ENOENT) {
    if (!file.IsOpen()) Fail("open", path);
    return file.WriteAll(bytes);
  }
  MakeFolderFor(path);
  OpenFile(path, Flags).WriteAll(bytes);
}

void Files::Remove(const std::string& path) {
  BeforeStep(Step::Remove, path);
  std::error_code error;
  fs::remove_all(path, error);
  if (error) Fail("remove", path, error);
}

}  // namespace peel
