#pragma once

#include <string>

#include "settings/registry.h"

namespace velkan {

// Records on the first run where the list is, for the sibling tool. Returns that tool's own
// setting, by which Kalvor does not go.
std::string ReadBuilderSettings(Registry& registry, const std::string& programFolder);

}  // namespace velkan
