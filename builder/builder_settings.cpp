/*
 * Fills in the shared "ObjectFile" value when reading it gives an error, and leaves an existing
 * value alone, even one that names another folder.
 */
#include "builder/builder_settings.h"

#include "catalogue/object_list.h"
#include "platform/files.h"

namespace velkan {

std::string ReadBuilderSettings(Registry& registry, const std::string& programFolder) {
    if (IsErr(registry.ReadRegValue(kSharedKey, "ObjectFile"))) {
        // Both keys are created before the value is written under the second.
        registry.CreateRegKey(kParentKey);
        registry.CreateRegKey(kSharedKey);
        registry.WriteRegString(kSharedKey, "ObjectFile", JoinPath(programFolder, kObjectListFile));
    }
    return registry.ReadRegString(kParentKey, "TRKalvorFile");
}

}  // namespace velkan
