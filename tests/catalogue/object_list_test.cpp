/*
 * Tests the reading of object name lists, both made up and shipped. ListWithCounts builds a list
 * of six blocks, a count and then that many names in each; the tests write it to a scratch folder,
 * let Catalogue load it and look names up by game, or damage it and expect the program to end with
 * a message.
 */
#include "catalogue/object_list.h"

#include "platform/byte_writer.h"
#include "tests/support/rig.h"

namespace velkan::test {
namespace {

// Every entry is named for its block.
std::string ListWithCounts(const std::array<int, 6>& counts) {
    ByteWriter out;
    for (size_t block = 0; block < counts.size(); ++block) {
        out.Fields(counts[block]);
        for (int i = 0; i < counts[block]; ++i) {
            // The byte E9 is é in Windows-1252, while the lookups below expect the name back in
            // UTF-8.
            out.Counted("n\xE9" + std::to_string(block + 1));
            // From the third block on, a number follows each name.
            if (block >= 2) out.Fields(int32_t{-1});
        }
    }
    return Text(out.Release());
}

TEST(Catalogue, EachBlockGoesToItsGameAndOnlyTR3IsRaised) {
    const ScratchFolder folder;
    Catalogue names;
    // 501 and 90 are the largest counts accepted for the first two blocks, as 502 and 91 are
    // refused below. Bytes behind the last block are ignored.
    names.LoadKalvors(folder.Write("list", ListWithCounts({501, 90, 1, 1, 1, 1}) + "an old tail"));
    EXPECT_EQ(*names.MoveableName(Game::kTR4, 500), "né1");
    EXPECT_EQ(*names.StaticName(89), "né2");
    EXPECT_EQ(*names.MoveableName(Game::kTR3, 0), "NÉ3");
    EXPECT_EQ(*names.MoveableName(Game::kTR2, 0), "né4");
    EXPECT_EQ(*names.MoveableName(Game::kTR1, 0), "né5");
    EXPECT_EQ(*names.MoveableName(Game::kTR5, 0), "né6");
    // An ID behind the end of its block gives an empty name and no error.
    EXPECT_EQ(*names.MoveableName(Game::kTR5, 1), "");
}

TEST(Catalogue, AMissingOrDamagedListEndsTheProgram) {
    const ScratchFolder folder;
    const auto load = [&] { Catalogue().LoadKalvors(folder / "list"); };
    EXPECT_EQ(FatalText(load), "LoadKalvors -> Can't find TR4Objects.dat");
    EXPECT_THAT(folder.Content(), IsEmpty());

    const std::string whole = ListWithCounts({1, 1, 1, 1, 1, 1});
    // In turn: two counts that are one too high, an empty file, a list that lacks its last byte,
    // and a first count followed by 2147483647 as a little-endian number.
    for (const std::string& damaged :
         {ListWithCounts({502, 0, 0, 0, 0, 0}), ListWithCounts({0, 91, 0, 0, 0, 0}), std::string(),
          whole.substr(0, whole.size() - 1), whole.substr(0, 4) + "\xFF\xFF\xFF\x7F"}) {
        folder.Write("list", damaged);
        EXPECT_EQ(FatalText(load), "Error reading TR4Objects.dat");
    }
}

TEST(ShippedFiles, HoldTheGamesSlotsAndEmptyTemplates) {
    const ScratchFolder folder;
    folder.AddShippedFiles();
    const ObjectList list = ReadObjectList(AsBytes(folder.Read(kObjectListFile)), 60);
    EXPECT_THAT(list.ObjectsRead, ElementsAre(0, 240, 292, 400, 465, 460));
    EXPECT_EQ(list.StaticNames[0], "PLANT0");
    EXPECT_EQ(list.MoveableNames[1][139], "KEYHOLE3");
    EXPECT_EQ(list.MoveableConv[1][139], kNoConversion);
    // A value from MoveableConv serves as an index into the names of another block.
    EXPECT_EQ(list.MoveableNames[4].at(list.MoveableConv[5][259]), "KEY_HOLE2");

    EXPECT_EQ(folder.Read("velkan.sam"), "");
    EXPECT_EQ(folder.Read("velkan.sfx"), std::string(740, '\xFF') + std::string(8, '\0'));
    EXPECT_EQ(folder.Read("velkan.swd"), '\x81' + std::string(15, '\0'));
}

}  // namespace
}  // namespace velkan::test
