// What the standard library cannot tell or do. A port to another system implements this header.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace velkan {

// The arguments after the program's name, joined by single blanks.
std::string CommandLine(int argc, const char* const* argv);

// The running executable, and its folder without a trailing separator.
std::string ProgramPath();
std::string ProgramFolder();

// The user's folder for settings; empty when the environment names none.
std::string ConfigFolder();

bool HasDisplay();

// Today, in the user's short date format.
std::string ShortDate();

// Whether the user may write to an existing file or folder; sets errno when not.
bool MayWrite(const std::string& path);

// Returns once all that was written to the file is on the disk; sets errno when that fails.
bool FlushToDisk(std::FILE* file);

// A conversion touches tens of megabytes just once, and spends more time on page faults than on
// its own work. This asks for a heap in large pages that is reused rather than handed back. It is
// only a hint.
void PreferLargePages();

// Excludes other processes that lock the same folder, waiting for its turn. Throws FileError.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int handle_;
};

// Puts off requests to end the program (Ctrl+C, a closed terminal, a logout) while it lives.
class InterruptShield {
public:
    InterruptShield();
    ~InterruptShield();
    InterruptShield(const InterruptShield&) = delete;
    InterruptShield& operator=(const InterruptShield&) = delete;

private:
    struct State;
    std::unique_ptr<State> before_;
};

}  // namespace velkan
