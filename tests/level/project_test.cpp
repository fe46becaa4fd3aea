/*
 * Checks the reading of project files from the first room to the trailer. ProjectFile builds the
 * bytes from a list of rooms, in which an empty optional stands for an unused slot; ReadPRJ reads
 * them back from a scratch folder. Word comes from behind the rooms, so finding "pages.tga" there
 * proves that the records before it were passed with their right lengths. Failures are read off
 * the desktop's messages.
 */
#include "level/project.h"

#include "app/listings.h"
#include "tests/support/rig.h"
#include "tests/support/test_project.h"

namespace velkan::test {
namespace {

constexpr const char* kProjectError = "ReadPRJ -> Error reading PRJ file!";

struct Project : testing::Test, Rig {
    PRJData Read(ByteView file) { return ReadPRJ(in.Write("a.prj", file), desktop); }
};

TEST_F(Project, ReadsEveryKindOfRecordThroughToTheTrailer) {
    TestRoom second;
    second.objects.clear();
    second.lights = {{0x4020, 70}, {0x4100, 70}, {0x4200, 70}, {0x5000, 70},
                     {0x6000, 70}, {0x4040, 40}, {0x4080, 40}, {0x4864, 40}};
    const PRJData project = Read(ProjectFile({TestRoom(), std::nullopt, second}));
    EXPECT_THAT(desktop.messages, IsEmpty());
    EXPECT_THAT(ListRooms(project), ElementsAre("Room 0", "Empty room", "Room 2"));
    // Unused slots are not counted: slot 2 holds the second room that exists, so its index is 1.
    EXPECT_EQ(project.RoomSlots.at(2).DefinedIndex, 1);
    EXPECT_EQ(project.Word, "pages.tga");
    EXPECT_EQ(project.Entries.size(), 2U);
}

TEST_F(Project, UnknownTypesAreReportedAndPassed) {
    TestRoom room;
    room.objects.push_back({5, 40});
    room.lights.push_back({-3, 0});
    EXPECT_EQ(Read(ProjectFile({room})).Word, "pages.tga");
    // The second dash is the minus sign of -3. Both reports of a room share one box, joined by a
    // line break.
    const std::string ofRoom = "Unknown object found - 5\nUnknown object2 --3";
    EXPECT_THAT(desktop.TakeMessages(), ElementsAre(ofRoom));

    TestRoom flat = room;
    // A zero here makes the room unreadable, but its unknown types are reported first. The box
    // thus holds the lines of both rooms and comes before the error.
    flat.gridSize2 = 0;
    Read(ProjectFile({room, flat}));
    EXPECT_THAT(desktop.messages, ElementsAre(ofRoom + '\n' + ofRoom, kProjectError));
}

TEST_F(Project, ADamagedOrMissingFileIsReported) {
    TestRoom flat;
    flat.gridSize2 = 0;
    Bytes boastful = ProjectFile({TestRoom()});
    Patch(boastful, 12, int32_t{0x7FFFFFFF});
    Bytes cut = ProjectFile({TestRoom()});
    cut.pop_back();
    for (const Bytes& file : {ProjectFile({}), ProjectFile({flat}), boastful, cut}) {
        Read(file);
        EXPECT_THAT(desktop.TakeMessages(), ElementsAre(kProjectError));
    }
    // Uses the other scratch folder, which is still empty, so that a file created by the failed
    // read would show.
    ReadPRJ(out / "missing.prj", desktop);
    EXPECT_THAT(desktop.messages, ElementsAre(kProjectError));
    EXPECT_THAT(out.Content(), IsEmpty());
}

TEST_F(Project, AnotherKindOfFileLeavesTheLevelSaveableUnderItsOwnTitle) {
    Load(TestLevel(Game::kTR1));
    // The signature is refused before the loaded level is touched, so its title and its kind must
    // survive.
    work.LoadProject(in.Write("a.prj", "PROJFILX and more"), desktop);
    EXPECT_THAT(desktop.messages, ElementsAre("Not a project file!"));
    EXPECT_TRUE(work.IsTRLevel);
    EXPECT_EQ(work.LevelTitle, "level.phd");
}

}  // namespace
}  // namespace velkan::test
