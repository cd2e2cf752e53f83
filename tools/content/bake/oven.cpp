/*
 * Decides which jobs are out of date from the stamps of earlier runs, then bakes those. Jobs are
 * collected by Add and AddFiles; Bake compares each with its stamp, discards the stale stamps and
 * the files they list, and runs the due jobs in parallel. Run leaves the stamp that the next Bake
 * will read.
 */
#include "content/bake/oven.h"

#include <algorithm>
#include <set>

#include "content/bake/content_error.h"
#include "content/bake/parallel.h"

namespace peel::content {
namespace {

namespace fs = std::filesystem;

// A stamp holds a job's fingerprint on its first line, then the files it made, one to a line.
constexpr char StampFolder[] = ".stamps";
constexpr char StampExtension[] = ".stamp";

// A missing stamp reads as an empty list, which IsUpToDate takes as out of date.
std::vector<std::string> ReadStamp(const Path& file) {
  return fs::exists(file) ? Split(ReadFile(file), "\n") : std::vector<std::string>();
}

std::string FingerprintText(const BakeJob& job) { return fmt::format("{:x}", job.inputs.Value()); }

}  // namespace

void Oven::Add(BakeJob job) {
  // The name also names the stamp file, so two jobs with one name would overwrite each other's
  // stamp.
  if (std::ranges::count(jobs, job.name, &BakeJob::name) > 0) {
    throw ContentError("two things would be baked as {}", job.name);
  }
  jobs.push_back(std::move(job));
}

void Oven::AddFiles(std::string name, BakedFiles files) {
  Fingerprint inputs;
  // Must come before the files are moved into the job below.
  for (const auto& [path, bytes] : files) inputs.Add(path).Add(bytes);
  Add({std::move(name), inputs, [files = std::move(files)] { return files; }});
}

BakeReport Oven::Bake() const {
  BakeReport report;
  std::vector<const BakeJob*> due;
  std::set<Path> freshStamps;
  for (const BakeJob& job : jobs) {
    if (IsUpToDate(job)) {
      freshStamps.insert(StampFile(job));
      ++report.upToDate;
    } else {
      due.push_back(&job);
    }
  }

  // Everything stale goes before anything is made: a file may have moved from one job to another.
  for (const Path& stamp : FindFiles(outputFolder / StampFolder, StampExtension)) {
    if (!freshStamps.contains(stamp)) Discard(stamp);
  }

  // Each job has its own slot, so the threads need no lock.
  report.errors.resize(due.size());
  ParallelFor(due.size(), [&](size_t index) {
    try {
      Run(*due[index]);
    } catch (const std::exception& error) {
      report.errors[index] = error.what();
    }
  });
  // An empty slot is a success: of five due jobs with one failure, four slots are erased and
  // counted, and one message remains.
  report.baked = static_cast<int>(std::erase(report.errors, ""));
  return report;
}

Path Oven::StampFile(const BakeJob& job) const {
  return outputFolder / StampFolder / (job.name + StampExtension);
}

bool Oven::IsUpToDate(const BakeJob& job) const {
  const std::vector<std::string> stamp = ReadStamp(StampFile(job));
  // The listed files need only exist; their contents are not compared.
  return !stamp.empty() && stamp.front() == FingerprintText(job) &&
         std::all_of(stamp.begin() + 1, stamp.end(),
                     [&](const std::string& file) { return fs::exists(outputFolder / file); });
}

void Oven::Discard(const Path& stampFile) const {
  const std::vector<std::string> stamp = ReadStamp(stampFile);
  // Starts at 1 to pass over the fingerprint. A file that is already gone is no error.
  for (size_t line = 1; line < stamp.size(); ++line) fs::remove(outputFolder / stamp[line]);
  fs::remove(stampFile);
}

void Oven::Run(const BakeJob& job) const {
  std::string stamp = FingerprintText(job) + "\n";
  for (const auto& [path, bytes] : job.bake()) {
    WriteFile(outputFolder / path, bytes);
    stamp += path + "\n";
  }
  // Written last, so a job that throws earlier has no stamp and is due again next time.
  WriteFile(StampFile(job), stamp);
}

}  // namespace peel::content
