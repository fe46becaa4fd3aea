#pragma once

#include "convert/mesh_conversion.h"

namespace velkan {

// Converts each mesh of the level once, however many pointers lead to it, and numbers the texture
// samples on the way. The horizon's notes go to `report`.
WADData ConvertMeshes(const TRLevel& lvl, TextureNumbers& numbers, const WindowServices& window,
                      InfoFile& report);

}  // namespace velkan
