/*
 * Reads, replaces, appends, lists and removes files, throwing FileError where a read or a change
 * fails. A write fills a temporary file beside the target, flushes it and renames it over the
 * target, so a reader finds the old contents or the new, not a mixture. Batch remembers the folder
 * it last wrote to and flushes it when a write goes elsewhere, so a run of files in one folder
 * shares a flush.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace peel {
namespace {

namespace fs = std::filesystem;

// The default reason reads errno at the moment of the call, so nothing that may change errno can
// come between the failed call and this one.
[[noreturn]] void Fail(std::string_view action, const std::string& path,
                       std::error_code reason = {errno, std::generic_category()}) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path, reason.message()));
}

class OpenFile {
 public:
  /// Takes a descriptor that `open` answered, failing as it did when it answered none.
  OpenFile(const std::string& path, int descriptor) : path(path), descriptor(descriptor) {
    // Throwing from the constructor skips the destructor, so close is not called on a negative
    // descriptor.
    if (descriptor < 0) Fail("open", path);
  }
  ~OpenFile() { close(descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll(size_t expectedSize) const {
    // The size is only a hint. The extra byte leaves room for the read that finds the end: for 10
    // bytes the buffer has 11, one read can return 10 and the next returns 0 without growing it.
    // It also keeps the buffer from being empty, which doubling could not enlarge.
    std::string bytes(expectedSize + 1, '\0');
    for (size_t filled = 0;;) {
      if (filled == bytes.size()) bytes.resize(filled * 2);
      const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
      // A read interrupted by a signal passes all three tests and is tried again.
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
      // The system may take only part of the bytes, so the rest goes round again.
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

int Open(const std::string& path, int flags) { return open(path.c_str(), flags | O_CLOEXEC, 0644); }

// The folder is made only when the file cannot be opened without it: a save, or a journal's line,
// costs no look at a folder that is there.
int OpenMakingFolder(const std::string& path, int flags) {
  // Failures other than a missing path go back with errno intact, for OpenFile to report.
  if (const int descriptor = Open(path, flags); descriptor >= 0 || errno != ENOENT) {
    return descriptor;
  }
  std::error_code error;
  fs::create_directories(FolderOf(path), error);
  if (error) Fail("make the folder of", path, error);
  return Open(path, flags);
}

// Hurries renames to the disk. Each file is whole either way, and some file systems refuse.
void TryFlushFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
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
  // On an error file_size returns the largest value, which would be a ruinous buffer size for
  // Read.
  return error ? 0 : size;
}

std::vector<std::string> Files::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Files::Read(const std::string& path) {
  BeforeStep(Step::Read, path);
  return OpenFile(path, Open(path, O_RDONLY)).ReadAll(SizeOf(path));
}

void Files::Write(const std::string& path, std::string_view bytes) {
  Batch(*this).Write(path, bytes);
}

void Files::Batch::Write(const std::string& path, std::string_view bytes) {
  std::string folder = FolderOf(path);
  // The folder being left is flushed before the new write begins: after two files in a and one in
  // b, a has been flushed once and b is still pending.
  if (folder != unflushedFolder) FlushFolder();
  files.Replace(path, bytes);
  unflushedFolder = std::move(folder);
}

void Files::Batch::FlushFolder() {
  if (unflushedFolder.empty()) return;
  TryFlushFolder(unflushedFolder);
  unflushedFolder.clear();
}

void Files::Replace(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  try {
    WriteAndFlush(temporary, path, bytes);
    BeforeStep(Step::Rename, path);
    if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (...) {
    // A failure at any step leaves the target as it was, removes the temporary and passes the same
    // exception on.
    unlink(temporary.c_str());
    throw;
  }
}

void Files::WriteAndFlush(const std::string& temporary, const std::string& path,
                          std::string_view bytes) {
  BeforeStep(Step::Create, path);
  const OpenFile file(temporary, OpenMakingFolder(temporary, O_WRONLY | O_CREAT | O_TRUNC));
  BeforeStep(Step::Write, path);
  file.WriteAll(bytes);
  BeforeStep(Step::Flush, path);
  // This must precede the rename, or a power cut could leave the target's name on a file whose
  // bytes never reached the disk.
  file.Flush();
}

void Files::Append(const std::string& path, std::string_view bytes) {
  // O_APPEND puts each write at the file's current end. This path uses no temporary file and no
  // flush.
  OpenFile(path, OpenMakingFolder(path, O_WRONLY | O_CREAT | O_APPEND)).WriteAll(bytes);
}

void Files::Remove(const std::string& path) {
  BeforeStep(Step::Remove, path);
  std::error_code error;
  // Takes a folder with all its contents; a path that does not exist is no error.
  fs::remove_all(path, error);
  if (error) Fail("remove", path, error);
}

}  // namespace peel
