#pragma once

#include <optional>

#include "convert/tr_mesh.h"
#include "convert/window_services.h"
#include "level/info_file.h"

namespace velkan {

// The index of the mesh pointer to a TR2 or TR3 level's horizon.
std::optional<int> FindHorizonMesh(const TRLevel& lvl);

// TR2 and TR3 close the sky with coloured faces, which would hide TR4's clouds. With "Update
// Horizon" those faces become transparent. Remember that Y grows downwards.
class HorizonFix {
public:
    HorizonFix(const TRLevel& lvl, const WindowServices& window) : lvl_(lvl), window_(window) {}

    // The swatch for a coloured face of the horizon whose own colour is `swatch`.
    int Recolour(const TRMesh& mesh, const MeshRectangle& face, int swatch) const;
    int Recolour(const TRMesh& mesh, const MeshTriangle& face, int swatch);

    // After the last face.
    void WriteReport(InfoFile& report) const;

private:
    const TRLevel& lvl_;
    const WindowServices& window_;
    std::optional<Colour4> cloudColour_;
};

}  // namespace velkan
