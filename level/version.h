#pragma once

#include <string>

namespace velkan {

struct ProgramVersion {
    int major, minor, revision;  // A revision above 100 counts betas.
};

inline constexpr ProgramVersion kProgramVersion = {1, 7, 0};

// Heads the log and titles the box that ends a batch run. Scripts may look for it, so it does not
// follow the version numbers.
inline constexpr const char* kFixedVersionText = "Velkan v1.6";

inline constexpr const char* kErrorCaption = "Velkan error";

// The start of the window's caption.
std::string MakeVersionText(const ProgramVersion& version = kProgramVersion);

}  // namespace velkan
