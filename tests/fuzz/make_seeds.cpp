// make_seeds FOLDER: the fuzz target's first inputs.
#include <cstdlib>
#include <iostream>

#include "platform/byte_writer.h"
#include "platform/files.h"
#include "platform/staged_files.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/test_project.h"

namespace velkan::test {
namespace {

// Something of everything that the converters treat apart.
TestLevel RichLevel(Game game) {
    // Starts from the frame that the fuzz target puts around level data, so that the texture's
    // page number still holds there. For TR1 the two pages give a lastPage of 1.
    TestLevel level = FuzzFrame(game);
    const int lastPage = static_cast<int>(level.Pixels.size() / kPagePixels) - 1;
    level.Textures.push_back(Texture({kTopRight, kTopLeft, kBottomLeft, kBottomRight}, lastPage));
    TRMesh horizon = MeshWith({2});
    horizon.Shades = {1, 2, 3, 4};
    horizon.ColouredRectangles = {{{0, 1, 2, 3}, 0x0101, 0}};
    horizon.ColouredTriangles = {{{0, 1, 2}, 0x0101, 0}, {{1, 2, 3}, 0x0202, 0}};
    level.Meshes.push_back(horizon);
    level.MeshOfPointer = {0, 1, 0};
    level.Animations.push_back(level.Animations[0]);
    // The offset counts bytes and a frame word takes two, so 10 words give 20, the start of the
    // copy appended below. It must be computed before the insertion changes the size.
    level.Animations[1].FrameOffset = static_cast<int32_t>(2 * level.Frames.size());
    // A separate copy, since a vector may not insert a range of its own elements.
    const std::vector<uint16_t> frame = level.Frames;
    level.Frames.insert(level.Frames.end(), frame.begin(), frame.end());
    level.Moveables.push_back(MoveableOf(game == Game::kTR3 ? 355 : 254, 1, 1, 1));
    level.SoundDetails.push_back(DetailOf(0, 2));
    level.SampleIndices.push_back(1);
    level.Samples.push_back(Wave("second"));
    return level;
}

// Six blocks of one name each; from the third on, a 32-bit number follows the name.
Bytes ShortNameList() {
    ByteWriter out;
    for (int block = 0; block < 6; ++block) {
        out.WriteCount(1);
        out.Counted(std::string_view("Name"));
        if (block >= 2) out.Fields(int32_t{0});
    }
    return out.Release();
}

void MakeSeeds(const std::string& folder) {
    StagedFiles seeds;
    seeds.AddFolder(folder);
    const auto add = [&](size_t selector, Bytes input) {
        // Puts the byte in front that Run takes off again. The cast needs selectors below 256, and
        // the file name needs them to differ.
        input.insert(input.begin(), static_cast<uint8_t>(selector));
        seeds.Add(JoinPath(folder, "seed-" + std::to_string(selector)), std::move(input));
    };
    for (size_t i = 0; i < kAllGames.size(); ++i) {
        add(kLevelData + i, RichLevel(kAllGames[i]).LevelData());
        // Adding kNumFuzzKinds keeps the kind but makes Run's quotient 1, so the same data is also
        // tried with the sky fix on.
        add(kLevelData + i + kNumFuzzKinds, RichLevel(kAllGames[i]).LevelData());
        add(kLevelFile + i, TestLevel(kAllGames[i]).File());
    }
    add(kProject, ProjectFile({TestRoom(), std::nullopt}));
    add(kSoundArchive, Wave("sound"));
    add(kNameList, ShortNameList());
    seeds.Commit();
}

}  // namespace
}  // namespace velkan::test

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::invalid_argument("usage: make_seeds FOLDER");
        velkan::test::MakeSeeds(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "make_seeds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
