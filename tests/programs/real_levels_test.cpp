// Files made by level builders, with the digests of their output. They are other people's work and
// not part of this project.
#include <fstream>
#include <sstream>

#include <QCryptographicHash>

#include "convert/atlas.h"
#include "tests/programs/installed.h"
#include "tests/support/wad_view.h"

namespace velkan::test {
namespace {

std::string RealFile(const std::string& name) {
    return std::string(VELKAN_LEVELS_DIR) + '/' + name;
}

struct RealFiles : testing::Test, Installed {
    // The files are optional: without the list of digests the tests of this fixture are skipped,
    // not failed.
    void SetUp() override {
        if (!std::filesystem::exists(RealFile("expected.tsv"))) {
            GTEST_SKIP() << "no real levels in " << VELKAN_LEVELS_DIR;
        }
    }
};

struct RealLevel {
    std::string name;
    // The number of warning lines that loading the level gives; at 0 there is no message box.
    size_t textureMessages;
};

// googletest finds this function by its argument types and prints the name in a failure, instead
// of the bytes of the struct.
void PrintTo(const RealLevel& level, std::ostream* out) { *out << level.name; }

struct RealLevels : RealFiles, testing::WithParamInterface<RealLevel> {
    // Under the names that the list of digests uses.
    Snapshot Outputs() const {
        Snapshot outputs = out.Content();
        for (const auto& [name, content] : out.Content()) {
            // A snapshot is sorted by path, so the sounds are joined in the same order in each run
            // and one digest can cover them.
            if (name.starts_with("set-Sounds/")) outputs["waves"] += content;
        }
        for (const auto& [name, content] : WadView(out.Read("set.wad")).sections) {
            outputs["wad: " + name] = content;
        }
        return outputs;
    }
};

std::string SizeAndDigest(const std::string& content) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(content), QCryptographicHash::Sha256);
    // The same form as the last column of the list: the size, a tab and the digest in hexadecimal.
    return std::to_string(content.size()) + '\t' + digest.toHex().toStdString();
}

TEST_P(RealLevels, GiveTheirDigests) {
    const std::string path = RealFile(GetParam().name);
    ASSERT_EQ(Execute(MakeWas(path)).status, 0);
    // The conversion above ran in another process. The level is loaded again here, because the
    // atlas and the warnings come from the workspace and desktop of this one.
    work.LoadLevel(path, desktop);
    ASSERT_TRUE(WriteTGA(out / "atlas.tga", work, window, desktop));
    ASSERT_LE(desktop.messages.size(), 1U);
    // The desktop joins warnings into one message with a line for each, so the lines are split
    // again. No message gives an empty stream and no lines.
    std::istringstream box(desktop.messages.empty() ? "" : desktop.messages[0]);
    Strings lines;
    for (std::string line; std::getline(box, line);) lines.push_back(line);
    EXPECT_EQ(lines.size(), GetParam().textureMessages);
    EXPECT_THAT(lines, testing::Each(StartsWith("ConvertTextInfo")));

    // Taken after WriteTGA, so that it holds the atlas as well.
    const Snapshot outputs = Outputs();
    std::ifstream rows(RealFile("expected.tsv"));
    int compared = 0;
    // The first two columns end at a tab and the third at the line's end, so the tab between size
    // and digest stays in `expected`.
    for (std::string level, output, expected; std::getline(rows, level, '\t') &&
                                              std::getline(rows, output, '\t') &&
                                              std::getline(rows, expected);) {
        if (level != GetParam().name) continue;
        // An output that the list names but the run did not make throws here and fails the test.
        EXPECT_EQ(SizeAndDigest(outputs.at(output)), expected) << output;
        ++compared;
    }
    // Without this a level missing from the list would pass with nothing compared.
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(All, RealLevels,
                         testing::Values(RealLevel{"one.phd", 116}, RealLevel{"two.tr2", 193},
                                         RealLevel{"three.tr2", 224}, RealLevel{"four.tr4", 0},
                                         RealLevel{"five.trc", 0}));

TEST_F(RealFiles, TheProjectReadsToItsTrailer) {
    const PRJData project = ReadPRJ(RealFile("project.prj"), desktop);
    EXPECT_THAT(desktop.messages, IsEmpty());
    std::map<std::string, size_t> counts;
    for (const PRJRoom& room : project.Rooms) {
        counts["portals"] += room.Portals.size();
        counts["lights"] += room.Lights.size();
        for (const PRJObject& object : room.Objects)
            ++counts["type " + std::to_string(object.Type)];
    }
    // The whole map is compared, so an object of a third type fails the test too.
    EXPECT_EQ(counts, (decltype(counts){
                          {"portals", 100}, {"lights", 223}, {"type 8", 679}, {"type 16", 85}}));
    EXPECT_EQ(project.NumRoomSlots(), 200);
    EXPECT_EQ(project.NumDefinedRooms(), 40);
    EXPECT_EQ(project.Word, R"(D:\TRLE\graphics\wads\lvl2.TGA)");
    EXPECT_EQ(project.Entries.size(), 277U);
}

}  // namespace
}  // namespace velkan::test
