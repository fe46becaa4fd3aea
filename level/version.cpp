/*
 * Builds the program's name and version for display, with a suffix drawn from the revision.
 */
#include "level/version.h"

#include "platform/text.h"

namespace velkan {

std::string MakeVersionText(const ProgramVersion& version) {
    constexpr int kLastRevision = 100;
    std::string text =
        "Velkan " + std::to_string(version.major) + '.' + std::to_string(version.minor);
    // 103 gives the suffix for beta 3; 100 still counts as a revision, and 0 adds nothing.
    if (version.revision > kLastRevision) {
        text += " Beta" + SignedNumber(version.revision - kLastRevision);
    } else if (version.revision > 0) {
        text += " Revision" + SignedNumber(version.revision);
    }
    return text;
}

}  // namespace velkan
