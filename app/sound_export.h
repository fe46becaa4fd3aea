// The Sounds frame: the samples of the archives when one was read last, else those of the level.
// A sound detail's reference to a sample that the level lacks is passed over.
#pragma once

#include <string>
#include <vector>

#include "level/workspace.h"
#include "platform/dialogs.h"

namespace velkan {

struct ListedSound {
    std::string line;
    const Sample* sample;  // Valid until the next file is read.
};

std::vector<ListedSound> ListSounds(const Workspace& work);

// Both report a failure, after which no file has changed.
void SaveSound(const Sample& sample, const std::string& path, Dialogs& dialogs);

// Under names made from `path`, which is not itself written.
void SaveAllSounds(const Workspace& work, const std::string& path, Dialogs& dialogs);

}  // namespace velkan
