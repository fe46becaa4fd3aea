/*
 * Drives the builder's window, in which names and conversion targets of the object list are
 * edited, and checks the files it writes. Start loads the list from home; Output presses the
 * button and reads the stored file back, so the tests see what was saved and not what the window
 * holds. Some tests prepare a damaged, missing or extreme list before they call Start.
 */
#include "builder/builder_window.h"

#include "platform/qt/form.h"
#include "tests/support/rig.h"
#include "tests/support/widgets.h"

namespace velkan::test {
namespace {

struct Builder : testing::Test, Rig {
    ObjectList Stored() const { return ReadObjectList(AsBytes(home.Read(kObjectListFile)), 60); }
    ObjectList Output() {
        Click(Find(form, "Output"));
        return Stored();
    }
    bool Start() {
        // The result is false when the list is refused.
        form.show();
        return form.Form_Load(registry);
    }
    int Target() const { return SelectedRow(Find<QListWidget>(form, "TR4Lst")); }
    bool CanConvert() const { return Find<QCheckBox>(form, "ID_CanConv").isChecked(); }

    // Kept in the folder in, so that snapshots of home do not contain it.
    Registry registry{in / "registry.txt", desktop};
    Form1 form{home.Path(), desktop};
};

TEST_F(Builder, OutputWithoutAnEditGivesBackTheShippedList) {
    const std::string shipped = home.Read(kObjectListFile);
    // Bytes after the end of the list are ignored when it is read and are gone once it is written.
    home.Write(kObjectListFile, shipped + "an old tail");
    ASSERT_TRUE(Start());
    Output();
    EXPECT_TRUE(home.Read(kObjectListFile) == shipped);
    const Strings items = Lines(home.Read("TR3Items.dat"));
    // Each of the 401 TR3 rows takes two lines, its number and its name, which makes 802. Row 400
    // is therefore at 800 and 801, and its name is empty.
    ASSERT_EQ(items.size(), 802U);
    EXPECT_EQ((Strings{items[0], items[1], items[800], items[801]}),
              (Strings{" 0", "LARA", " 400", ""}));
    EXPECT_THAT(desktop.messages, IsEmpty());
    EXPECT_EQ(registry.ReadRegString(kSharedKey, "ObjectFile"), home / kObjectListFile);
}

TEST_F(Builder, TabGoesFromTheGamesThroughTheEditorsToOutput) {
    EXPECT_THAT(TabOrder(form),
                ElementsAre("TR1_Mode", "TR2_Mode", "TR3_Mode", "TR5_Mode", "Lst", "KalvorTxt",
                            "ID_CanConv", "TR4Lst", "SaveTXT", "BuildH", "Output"));
}

TEST_F(Builder, EachGameListsItsRows) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(RowsOf(form, "TR4Lst").size(), 465U);
    EXPECT_EQ(RowsOf(form, "Lst").size(), 400U);
    for (const auto& [button, rows] : {std::pair("TR1_Mode", 240U),
                                       {"TR2_Mode", 292U},
                                       {"TR3_Mode", 401U},
                                       {"TR5_Mode", 460U}}) {
        Click(Find(form, button));
        EXPECT_EQ(RowsOf(form, "Lst").size(), rows);
    }
    // TR5 was chosen last, so these are its 460 rows. Each is selected in turn because the labels
    // change with the row and must still fit.
    for (int row = 0; row < 460; ++row) {
        Find<QListWidget>(form, "Lst").setCurrentRow(row);
        ExpectNoTextIsCutOff(form);
    }
}

TEST_F(Builder, EditsReachTheListAndVelkansWasFile) {
    ASSERT_TRUE(Start());
    // No row is selected yet, so these keys must not end up in a name.
    QTest::keyClicks(&Find(form, "KalvorTxt"), "no row yet");
    Click(Find(form, "TR1_Mode"));
    ClickRow(form, "Lst", 19);
    EXPECT_EQ(TextOf(form, "IDNum"), " 19 - Name:");
    EXPECT_EQ(TextOf(form, "SorvelName"), "Sorvel name: LARA_SPEECH_HEAD3");
    QTest::keyClicks(&Find(form, "KalvorTxt"), "Dino");
    Find<QLineEdit>(form, "KalvorTxt").insert("é😀");
    ClickRow(form, "TR4Lst", 77);
    // The code page has é but not the emoji, whose four bytes become a single "?".
    EXPECT_EQ(RowsOf(form, "Lst")[19], "Dinoé?");
    EXPECT_EQ(Output().MoveableConv[1][19], 77);

    TestLevel level(Game::kTR1);
    level.Moveables[0].ID = 19;
    // Loads the names from the file that the builder has just written, so the edit is followed
    // through to the .was file.
    work.Names.LoadKalvors(home / kObjectListFile);
    Load(level);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Lines(out.Read("set.was")).at(0),
              "LARA_SPEECH_HEAD3:Z:\\TOMB1\\LEVEL.PHD\\Dino\xE9?");
}

TEST_F(Builder, TheCheckBoxSwitchesBetweenNoneAndTheFirstObject) {
    ASSERT_TRUE(Start());
    ClickRow(form, "Lst", 1);
    ClickRow(form, "TR4Lst", 5);
    // Sets the box to a known state, so that the click after it clears it and stores -1 for no
    // target.
    Find<QCheckBox>(form, "ID_CanConv").setChecked(true);
    Click(Find(form, "ID_CanConv"));
    EXPECT_EQ(Output().MoveableConv[3][1], -1);
    ClickRow(form, "TR4Lst", 5);
    EXPECT_EQ(Output().MoveableConv[3][1], 5) << "a click on the selected row counts";
    EXPECT_FALSE(CanConvert());

    // Selecting the row again brings the box in line with the stored target. The first click then
    // clears it and stores -1; after another selection, the second click ticks it and stores 0,
    // the first object.
    ClickRow(form, "Lst", 1);
    Click(Find(form, "ID_CanConv"));
    ClickRow(form, "Lst", 1);
    Click(Find(form, "ID_CanConv"));
    EXPECT_EQ(Output().MoveableConv[3][1], 0);
    EXPECT_EQ(Target(), -1);
}

TEST_F(Builder, SelectingARowNeverChangesATable) {
    ObjectList list = Stored();
    // The target list has 465 rows, so 465 is one past its last index, and -7 lies below the
    // first. Both must show as no selected target and be stored unchanged.
    list.MoveableConv[3][1] = 465;
    list.MoveableConv[3][2] = -7;
    list.MoveableNames[3][2] = "two\nlines\x01" + std::string(40000, 'x');
    const Bytes file = WriteObjectList(list);
    home.Write(kObjectListFile, file);
    ASSERT_TRUE(Start());
    // Row 0 is visited again after row 1, to show that a row without a target leaves nothing
    // behind in the window.
    for (const auto& [row, target] : {std::pair(0, 0), {1, -1}, {0, 0}, {2, -1}}) {
        ClickRow(form, "Lst", row);
        EXPECT_EQ(Target(), target);
        EXPECT_TRUE(CanConvert());
    }
    Output();
    EXPECT_TRUE(home.Read(kObjectListFile) == Text(file));
}

TEST_F(Builder, AFailedWriteIsReportedAndChangesNeitherFile) {
    ASSERT_TRUE(Start());
    home.Write("TR3Items.dat", "earlier");
    // The list file gives way to a folder of the same name, so writing it fails. TR3Items.dat must
    // then keep its earlier text as well.
    std::filesystem::remove(home / kObjectListFile);
    home.Write("TR4Objects.dat/in the way", "");
    const Snapshot before = home.Content();
    Click(Find(form, "Output"));
    EXPECT_THAT(desktop.messages,
                ElementsAre(HasSubstr(home / "TR4Objects.dat: Not a regular file")));
    EXPECT_EQ(home.Content(), before);
}

TEST_F(Builder, ADamagedListIsRefused) {
    const std::string shipped = home.Read(kObjectListFile);
    // 0x3D is 61, one more than the limit of 60 that Stored passes to ReadObjectList.
    const std::string sixtyOneStaticNames = std::string(4, '\0') + '\x3D' + std::string(400, '\0');
    for (const std::string& damaged :
         {shipped.substr(0, shipped.size() - 1), sixtyOneStaticNames}) {
        home.Write(kObjectListFile, damaged);
        EXPECT_FALSE(Start());
        // Taking the messages empties the record, so the next round again expects exactly one.
        EXPECT_THAT(desktop.TakeMessages(), ElementsAre(HasSubstr(home / kObjectListFile)));
        EXPECT_EQ(home.Read(kObjectListFile), damaged);
    }
}

TEST_F(Builder, AMissingOrEmptyListStartsEmpty) {
    home.Write(kObjectListFile, "");
    EXPECT_TRUE(Start());
    std::filesystem::remove(home / kObjectListFile);
    EXPECT_TRUE(Start());
    EXPECT_THAT(RowsOf(form, "Lst"), IsEmpty());
    // Starting without a list must not create one; the file appears only with Output.
    EXPECT_FALSE(home.Content().contains(kObjectListFile));
    EXPECT_EQ(Output().ObjectsRead[3], 400U);
    EXPECT_THAT(desktop.messages, IsEmpty());
}

}  // namespace
}  // namespace velkan::test
