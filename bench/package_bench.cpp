// Opening content packages: a large ZIP package against bsdtar extracting
// the same archive, and reading a manifest with many resources.
//
// The archive (2,000 files, 200 MB) is made once per run in a scratch
// folder below $TMPDIR (or /tmp) and removed at exit.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/host.h"
#include "document/pellmark_doc.h"
#include "archive/temp_directory.h"
#include "package/content_package.h"

extern char** environ;

namespace pellmark {
namespace {

constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 100;
constexpr size_t kFileSize = 100 * 1000;  // 2,000 files of 100 kB: 200 MB
constexpr int kManifestResources = 20000;

class SilentHost final : public Host {
 public:
  MessageAnswer ShowMessage(std::string_view text, MessageButtons) override {
    std::fprintf(stderr, "unexpected message: %.*s\n",
                 static_cast<int>(text.size()), text.data());
    return MessageAnswer::Ok;
  }
};

// Text that compresses about as well as page content does (a little under
// 2:1), different in every file.
std::string FileContent(uint32_t seed, size_t size) {
  static const char* const kWords[] = {
      "item",  "response", "choice", "the",     "answer", "<p>",
      "</p>",  "label",    "score",  "student", "of",     "and"};
  std::string text;
  text.reserve(size + 16);
  uint32_t state = seed * 2654435761u + 1;
  while (text.size() < size) {
    state = state * 1103515245u + 12345u;
    uint32_t pick = state >> 16;
    if (pick % 3 == 0) {
      text += kWords[pick % 12];
    } else {
      for (int i = 0; i < 4; ++i)
        text += static_cast<char>('a' + ((pick >> (i * 4)) % 26));
    }
    text += ' ';
  }
  text.resize(size);
  return text;
}

// Built with += of single pieces: GCC 12 at -O3 warns wrongly (restrict)
// about chains of std::string operator+.
std::string ManifestText(int resources) {
  std::string text =
      "<?xml version='1.0'?>\n<manifest identifier='BENCH'>\n"
      "<organizations><organization identifier='O'><title>Bench</title>";
  for (int i = 0; i < 100; ++i) {
    std::string id = std::to_string(i);
    text += "<item identifier='I";
    text += id;
    text += "' identifierref='R";
    text += id;
    text += "'><title>Item</title></item>";
  }
  text += "</organization></organizations>\n<resources>\n";
  for (int i = 0; i < resources; ++i) {
    std::string id = std::to_string(i);
    text += "<resource identifier='R";
    text += id;
    text += "' type='webcontent' href='f/";
    text += id;
    text += ".html'>\n  <file href='f/";
    text += id;
    text += ".html'/>\n  <dependency identifierref='R0'/>\n</resource>\n";
  }
  text += "</resources>\n</manifest>\n";
  return text;
}

struct Workspace {
  std::string folder;
  std::string zipPath;
  std::string manifestPath;

  Workspace() {
    std::string pattern = TemporaryFolder() + "/pellmark-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    zipPath = folder + "/big.zip";
    manifestPath = folder + "/unpacked/imsmanifest.xml";
    MakeZip();
    std::filesystem::create_directories(folder + "/unpacked");
    std::ofstream(manifestPath) << ManifestText(kManifestResources);
  }
  ~Workspace() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  void MakeZip() const {
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) std::abort();
    std::vector<std::string> contents;
    contents.reserve(kFolders * kFilesPerFolder + 1);
    contents.push_back(ManifestText(kFolders * kFilesPerFolder));
    Add(archive, "imsmanifest.xml", contents.back());
    for (int f = 0; f < kFolders; ++f) {
      std::string dir = "f";
      dir += std::to_string(f);
      dir += '/';
      zip_dir_add(archive, dir.c_str(), 0);
      for (int i = 0; i < kFilesPerFolder; ++i) {
        uint32_t seed = static_cast<uint32_t>(f * kFilesPerFolder + i);
        contents.push_back(FileContent(seed, kFileSize));
        std::string name = dir;
        name += std::to_string(i);
        name += ".html";
        Add(archive, name, contents.back());
      }
    }
    if (zip_close(archive) != 0) std::abort();
  }

  static void Add(zip_t* archive, const std::string& name,
                  const std::string& data) {
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    if (zip_file_add(archive, name.c_str(), source, 0) < 0) std::abort();
  }
};

Workspace& Shared() {
  static Workspace workspace;
  return workspace;
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Processor time (user + system) of this process or of its finished
// children. Unlike wall time it barely moves when other work shares the
// machine, so the two ratios together show how far a result is noise.
double CpuSeconds(int who) {
  rusage usage;
  getrusage(who, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Opens the package as the viewer does; the closing (directory removal)
// is not part of the measured time.
double TimeOpenPackage(SilentHost& host, double* cpu = nullptr) {
  const std::string& zipPath = Shared().zipPath;  // made before timing
  CPellmarkDoc doc(host);
  double cpuStart = CpuSeconds(RUSAGE_SELF);
  auto start = std::chrono::steady_clock::now();
  if (!doc.OnOpenDocument(zipPath)) std::abort();
  double elapsed = Seconds(std::chrono::steady_clock::now() - start);
  if (cpu != nullptr) *cpu += CpuSeconds(RUSAGE_SELF) - cpuStart;
  if (doc.GetExtractedFiles().size() != kFolders * (kFilesPerFolder + 1) + 1)
    std::abort();
  doc.OnCloseDocument();
  return elapsed;
}

double TimeBsdtar() {
  const std::string& zipPath = Shared().zipPath;  // made before timing
  std::string target;
  if (!MakeTemporaryDirectory(&target).ok()) std::abort();
  const char* argv[] = {"bsdtar", "-xf", zipPath.c_str(), "-C",
                        target.c_str(), nullptr};
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, "bsdtar", nullptr, nullptr,
                   const_cast<char* const*>(argv), environ) != 0)
    std::abort();
  int status = 0;
  waitpid(pid, &status, 0);
  double elapsed = Seconds(std::chrono::steady_clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  RemoveDirectoryTree(target);
  rmdir(target.c_str());
  return elapsed;
}

void BM_OpenZipPackage(benchmark::State& state) {
  SilentHost host;
  for (auto _ : state) state.SetIterationTime(TimeOpenPackage(host));
  state.SetBytesProcessed(state.iterations() * kFolders * kFilesPerFolder *
                          static_cast<int64_t>(kFileSize));
}
BENCHMARK(BM_OpenZipPackage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BsdtarExtract(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(TimeBsdtar());
  state.SetBytesProcessed(state.iterations() * kFolders * kFilesPerFolder *
                          static_cast<int64_t>(kFileSize));
}
BENCHMARK(BM_BsdtarExtract)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Both in turn within each iteration, so that both see the same state of
// the page cache and the disk; "ratio" is ours over bsdtar's (goal <= 1).
void BM_OpenZipVersusBsdtar(benchmark::State& state) {
  SilentHost host;
  double ours = 0, theirs = 0, oursCpu = 0, theirsCpu = 0;
  for (auto _ : state) {
    double a = TimeOpenPackage(host, &oursCpu);
    double childrenBefore = CpuSeconds(RUSAGE_CHILDREN);
    double b = TimeBsdtar();
    theirsCpu += CpuSeconds(RUSAGE_CHILDREN) - childrenBefore;
    ours += a;
    theirs += b;
    state.SetIterationTime(a);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["ours_s"] = ours / n;
  state.counters["bsdtar_s"] = theirs / n;
  state.counters["ratio"] = ours / theirs;
  state.counters["cpu_ratio"] = oursCpu / theirsCpu;
}
BENCHMARK(BM_OpenZipVersusBsdtar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadManifest20000Resources(benchmark::State& state) {
  SilentHost host;
  std::string text = ManifestText(kManifestResources);
  for (auto _ : state) {
    ContentPackage package;
    if (!package.Read(text, host)) std::abort();
    benchmark::DoNotOptimize(package.ResourceCount());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadManifest20000Resources)->Unit(benchmark::kMillisecond);

void BM_OpenUnpackedPackage20000Resources(benchmark::State& state) {
  SilentHost host;
  const std::string& manifestPath = Shared().manifestPath;
  for (auto _ : state) {
    CPellmarkDoc doc(host);
    if (!doc.OnOpenDocument(manifestPath)) std::abort();
    if (doc.GetPackage().ResourceCount() != kManifestResources) std::abort();
  }
}
BENCHMARK(BM_OpenUnpackedPackage20000Resources)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellmark

BENCHMARK_MAIN();
