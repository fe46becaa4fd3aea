/*
 * Finds the horizon of a TR2 or TR3 level and picks the swatches for its coloured faces: a face
 * keeps its own swatch or turns magenta or black. The triangle overload also remembers the colour
 * of the first triangle it considers for the sky fix, and WriteReport prints that colour.
 */
#include "convert/horizon.h"

#include <algorithm>

#include "convert/palette_page.h"

namespace velkan {
namespace {

constexpr int32_t kTR2HorizonID = 254;
constexpr int32_t kTR3HorizonID = 355;

enum Side { kAbove = -1, kBelow = 1 };

// True when at least one corner is strictly on that side: Y -512 times kAbove gives 512, while Y 0
// counts for neither.
template <class Face>
bool Reaches(const TRMesh& mesh, const Face& face, Side side) {
    return std::ranges::any_of(face.Vertices, [&](uint16_t corner) {
        return At(mesh.Vertices, corner, "the horizon's vertex").Y * side > 0;
    });
}

}  // namespace

std::optional<int> FindHorizonMesh(const TRLevel& lvl) {
    if (lvl.Version != Game::kTR2 && lvl.Version != Game::kTR3) return std::nullopt;
    const int32_t id = lvl.Version == Game::kTR2 ? kTR2HorizonID : kTR3HorizonID;
    std::optional<int> last;
    for (const Moveable& moveable : lvl.Moveables) {
        if (moveable.ID == id) last = moveable.StartingMesh;
    }
    return last;
}

int HorizonFix::Recolour(const TRMesh& mesh, const MeshRectangle& face, int swatch) const {
    return window_.IsSkyFixOn() && Reaches(mesh, face, kAbove) ? kMagentaSwatch : swatch;
}

int HorizonFix::Recolour(const TRMesh& mesh, const MeshTriangle& face, int swatch) {
    // Tested before the sky fix, so these triangles turn black with the fix off too, and never
    // supply the cloud colour.
    if (lvl_.Version == Game::kTR3 && Reaches(mesh, face, kBelow)) return kBlackSwatch;
    if (!window_.IsSkyFixOn()) return swatch;

    const Colour4 colour = lvl_.Palette16[swatch];
    if (!cloudColour_) cloudColour_ = colour;
    // A colour with a zero component, such as (0, 80, 200), needs a corner above Y 0 to turn
    // magenta.
    const bool isSkyColour = colour.R != 0 && colour.G != 0 && colour.B != 0;
    return isSkyColour || Reaches(mesh, face, kAbove) ? kMagentaSwatch : swatch;
}

void HorizonFix::WriteReport(InfoFile& report) const {
    report.WriteInfo("Horizon information");
    report.WriteInfo("-------------------");
    report.WriteInfo("This WAS has a horizon included.");
    if (!cloudColour_) {
        report.WriteInfo("The horizon is NOT updates for cloud support");
        return;
    }
    report.WriteInfo("The horizon has support for clouds");
    report.WriteInfo("To enable clouds with the color from the horizon, paste this in the script:");
    report.WriteInfo("Layer1=" + std::to_string(cloudColour_->R) + ',' +
                     std::to_string(cloudColour_->G) + ',' + std::to_string(cloudColour_->B));
}

}  // namespace velkan
