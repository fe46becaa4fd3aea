#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/system.h"

namespace velkan {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::locale UserLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {  // The environment names a locale that is not installed.
        return std::locale::classic();
    }
}

constexpr std::array kInterrupts = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXFSZ};

volatile std::sig_atomic_t pendingInterrupt = 0;

void NoteInterrupt(int number) { pendingInterrupt = number; }

}  // namespace

std::string CommandLine(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) line.append(i > 1 ? " " : "").append(argv[i]);
    return line;
}

std::string ProgramPath() { return std::filesystem::read_symlink("/proc/self/exe"); }

std::string ProgramFolder() { return std::filesystem::path(ProgramPath()).parent_path(); }

std::string ConfigFolder() {
    if (std::string folder = Environment("XDG_CONFIG_HOME"); !folder.empty()) return folder;
    const std::string home = Environment("HOME");
    return home.empty() ? "" : JoinPath(home, ".config");
}

bool HasDisplay() {
    return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
}

std::string ShortDate() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    std::ostringstream text;
    text.imbue(UserLocale());
    text << std::put_time(&today, "%x");
    return text.str();
}

bool MayWrite(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

bool FlushToDisk(std::FILE* file) {
    // EINVAL: this file system cannot flush. Going on without beats never saving.
    return std::fflush(file) == 0 && (fsync(fileno(file)) == 0 || errno == EINVAL);
}

void PreferLargePages() {
#ifdef __GLIBC__
    constexpr int kHeapBytes = 32 << 20;  // The highest threshold that mallopt takes.
    constexpr size_t kLargePageBytes = 2 << 20;
    if (mallopt(M_MMAP_THRESHOLD, kHeapBytes) == 0) return;
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapBytes);
    // The advice outlasts the block: later allocations are carved from the same addresses.
    constexpr size_t kBlockBytes = kHeapBytes - 2 * kLargePageBytes;
    void* block = std::aligned_alloc(kLargePageBytes, kBlockBytes);
    if (block != nullptr) madvise(block, kBlockBytes, MADV_HUGEPAGE);
    std::free(block);
#endif
}

FolderLock::FolderLock(const std::string& folder)
    : handle_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (handle_ < 0) throw FileError::FromErrno(folder);
    // Where the file system has no locks, going on without one beats never saving a setting.
    while (flock(handle_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FolderLock::~FolderLock() { close(handle_); }

// Handlers rather than a signal mask: a mask would not cover the window system's own threads.
struct InterruptShield::State {
    std::array<struct sigaction, kInterrupts.size()> actions{};
};

InterruptShield::InterruptShield() : before_(std::make_unique<State>()) {
    struct sigaction note {};
    note.sa_handler = NoteInterrupt;
    note.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kInterrupts.size(); ++i) {
        sigaction(kInterrupts[i], &note, &before_->actions[i]);
    }
}

InterruptShield::~InterruptShield() {
    for (size_t i = 0; i < kInterrupts.size(); ++i) {
        sigaction(kInterrupts[i], &before_->actions[i], nullptr);
    }
    const int pending = pendingInterrupt;
    pendingInterrupt = 0;
    // The write that ran into the file-size limit has failed, and is reported like any other.
    if (pending != 0 && pending != SIGXFSZ) std::raise(pending);
}

}  // namespace velkan
