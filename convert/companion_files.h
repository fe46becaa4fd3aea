// The files that go with a WAD. Those for sounds are made for TR1 to TR3 only.
#pragma once

#include <span>
#include <string>

#include "convert/wad_file.h"
#include "level/catalogue.h"
#include "level/level.h"
#include "platform/staged_files.h"

namespace velkan {

// Text: the name of a wave file for each sample of each sound detail.
Bytes MakeSAM(const TRLevel& lvl);

// Binary: the sound map, the sound details and the sample indices.
Bytes MakeSFX(const TRLevel& lvl);

// Text: for each object the level editor's slot, which goes by its ID in the set, and where it came
// from, which for a moveable goes by its ID in the level.
Bytes MakeWAS(const SetObjects& objects, const TRLevel& lvl, const std::string& levelTitle,
              const Catalogue& names);

// The wave files that the SAM file names: of TR1 from the level, of TR2 and TR3 from an archive.
// The samples must live until the set is committed.
void AddLevelWaves(StagedFiles& set, const std::string& folder, const TRLevel& lvl);
void AddArchiveWaves(StagedFiles& set, const std::string& folder, const TRLevel& lvl,
                     std::span<const Sample> archive, const std::string& archivePath);

}  // namespace velkan
