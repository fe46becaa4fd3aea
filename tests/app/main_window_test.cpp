/*
 * Drives the main window through its menus, buttons, lists and keys, and checks what it shows,
 * writes and reports. Answers for the file dialogs are queued in desktop, which also records the
 * questions, messages and beeps that the tests read back. Tests that need a loaded level call Open
 * first, as its first call also starts the form. Input files lie in the folder in, exports go to
 * out, and home holds the registry, the log and the object list.
 */
#include "app/main_window.h"

#include <optional>

#include <QDialog>
#include <QTimer>

#include "level/run_log.h"
#include "tests/support/rig.h"
#include "tests/support/test_project.h"
#include "tests/support/wad_view.h"
#include "tests/support/widgets.h"

namespace velkan::test {
namespace {

struct MainWindow : testing::Test, Rig {
    // The first call starts the program.
    void Open(const std::string& path) {
        desktop.answers = {path};
        // Both branches ask for a file, so the answer has to be queued before. Visibility tells
        // whether the program has started.
        form.isVisible() ? Choose("Mnu_File_LoadTR") : form.Form_Load("/opt/Velkan");
    }
    void Open(const TestLevel& level) { Open(Write(level)); }

    void Choose(const char* item, std::deque<std::string> answers = {}) {
        // Without new answers the queue stays as it is, so those left from an earlier step still
        // apply.
        if (!answers.empty()) desktop.answers = std::move(answers);
        Find<QAction>(form, item).trigger();
    }
    void Press(const char* button) {
        // An action has no area to click, so the mouse goes to the widget that the toolbar made
        // for it.
        Click(*Find<QToolBar>(form, "TB").widgetForAction(&Find<QAction>(form, button)));
    }
    void Type(const char* text) {
        Click(Find(form, "ObjName"));
        QTest::keyClicks(&Find(form, "ObjName"), text);
    }

    Strings Enabled() const {
        Strings names;
        for (const char* name :
             {"Frame1", "Frame2", "Frame4", "SndFrame", "SkyFix", "LaraType", "Weather"}) {
            if (Find(form, name).isEnabled()) names.emplace_back(name);
        }
        return names;
    }
    Strings Checked() const {
        Strings names;
        for (const QAction* action : form.findChildren<QAction*>()) {
            // Actions without an object name could not be told apart in the expected lists.
            if (action->isChecked() && !action->objectName().isEmpty())
                names.push_back(action->objectName().toStdString());
        }
        return names;
    }
    std::string Title() const { return form.windowTitle().toStdString(); }

    Registry registry{home / "registry.txt", desktop};
    std::optional<int> exitStatus;
    // Declared after registry and exitStatus because it uses both. Members are destroyed in
    // reverse order, so the two outlive the form and its callback.
    Main_Frm form{work, registry, desktop, [this](int status) { exitStatus = status; }};
};

TEST_F(MainWindow, StartsWithItsLayoutAndDisabledItems) {
    // Form_Load is not called, so the checks below see the controls as they are before a file is
    // opened.
    form.show();
    EXPECT_EQ(Title(), "Velkan 1.7");
    EXPECT_EQ(Find(form, "SndFrame").geometry(), QRect(224, 312, 241, 233));
    EXPECT_TRUE(Find(form, "Frame3").visibleRegion().isEmpty());
    EXPECT_THAT(TabOrder(form),
                ElementsAre("LaraType", "Weather", "ObjList", "ObjName", "SaveID", "TR5Sorvel",
                            "ExpSpr", "SkyFix", "SndLst", "SndSave", "SndSaveAll"));
    ExpectNoTextIsCutOff(form);
    const auto& toolbar = Find<QToolBar>(form, "TB");
    EXPECT_LE(toolbar.sizeHint().height(), toolbar.height());

    Strings disabled;
    for (const QObject* control : form.findChildren<QObject*>()) {
        // Widgets and actions share only QObject as a base, so the state is read as a property. An
        // object without that property gives an invalid QVariant, which does not equal false.
        if (control->property("enabled") == QVariant(false) &&
            !control->objectName().startsWith("qt_") && !control->objectName().isEmpty()) {
            disabled.push_back(control->objectName().toStdString());
        }
    }
    EXPECT_THAT(disabled, testing::UnorderedElementsAre("Mnu_File_LoadPRJ", "Mnu_File_SavePRJ",
                                                        "Mnu_File_SaveTR", "Mnu_Edit_Sprite",
                                                        "TB_OpenPRJ", "TB_SavePRJ", "TB_SaveTR",
                                                        "ObjName", "TR5Sorvel", "ExpSpr"));
}

TEST_F(MainWindow, TheFirstOpenStoresItsFolderAndLaterOnesDoNot) {
    // The log has to be open before the form loads, since the lines compared below begin with the
    // reading of the settings.
    OpenLog(home.Path());
    Open(TestLevel(Game::kTR4));
    Open(out.Write("other.tr4", TestLevel(Game::kTR4).File()));
    EXPECT_EQ(desktop.questions.at(0).InitDir, "C:\\");
    // The second dialog starts in the folder of the first file. Its own file comes from out, yet
    // the stored LevelFolder must still be that of in afterwards.
    EXPECT_EQ(desktop.questions.at(1).InitDir, in.Path() + '/');
    EXPECT_EQ(registry.ReadRegString(kSharedKey, "LevelFolder"), in.Path() + '/');
    EXPECT_EQ(registry.ReadRegString(kParentKey, "VelkanFile"), "/opt/Velkan");
    EXPECT_EQ(registry.ReadRegValue(kParentKey, "VelkanMinor"), "7");

    EXPECT_TRUE(form.close());
    EXPECT_EQ(exitStatus, 0);
    const Strings log = Lines(home.Read("Velkan.log"));
    // Leaves out the first three and the last five lines and compares the seven lines between them
    // in order.
    EXPECT_EQ(Strings(log.begin() + 3, log.end() - 5),
              (Strings{"Reading settings", "Loading TR4Objects.dat", "Loading level",
                       "-LevelFile:" + in / "level.tr4", "-LevelVersion:4", "Listing objects",
                       "Listing sounds"}));
}

TEST_F(MainWindow, CancellingTheFirstOpenEndsTheProgram) {
    // An empty answer stands for a cancelled dialog.
    Open("");
    EXPECT_EQ(exitStatus, 0);
    // SaveSettings writes this value, so "Err" shows that the settings were not saved.
    EXPECT_EQ(registry.ReadRegValue(kSharedKey, "Quorvil version"), "Err");
}

TEST_F(MainWindow, CancellingALaterOpenChangesNothing) {
    Open(TestLevel(Game::kTR1));
    // The loaded file is overwritten with text that is no level. If cancelling read the old path
    // again, a message would appear and the list would change.
    in.Write("level.phd", "no level any more");
    Press("TB_Open");
    EXPECT_EQ(desktop.questions.size(), 2U);
    EXPECT_FALSE(exitStatus);
    EXPECT_THAT(desktop.messages, IsEmpty());
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("LARA"));
}

TEST_F(MainWindow, AFatalErrorEndsTheProgramAfterItsMessage) {
    // Unlike main.sfx in the archive tests below, this name is not taken for a sound archive, so
    // the content is checked as a level and fails. The exit status is 1 here, against 0 after a
    // cancelled dialog.
    Open(in.Write("mymain.sfx", Wave("a")));
    EXPECT_THAT(desktop.messages, ElementsAre(StartsWith("Unknown level version - 0x46464952")));
    EXPECT_EQ(exitStatus, 1);
}

TEST_F(MainWindow, EachGameFillsTheWindowInItsOwnWay) {
    const Strings withSounds = {"Frame1", "Frame2", "Frame4", "SndFrame"};
    const Strings withHorizon = {"Frame1", "Frame2", "Frame4", "SkyFix"};
    // The levels are opened one after another in the same window. TR5 comes first, so a Lara type,
    // weather or enabled frame left over from it would show up in the cases after it.
    const struct {
        Game game;
        std::string name;
        Strings enabled, sounds;
    } kCases[] = {
        {Game::kTR5,
         "V",
         {"Frame1", "Frame2", "Frame4", "SndFrame", "LaraType", "Weather"},
         {"TR5 Sound 5-0 (49 bytes)"}},
        {Game::kTR1, "I", withSounds, {"TR1 Sound 5-0 (49 bytes)"}},
        {Game::kTR2, "II", withHorizon, {}},
        {Game::kTR1Gold, "I Gold", withSounds, {"TR1 Sound 5-0 (49 bytes)"}},
        {Game::kTR3, "III", withHorizon, {}},
        {Game::kTR4, "IV", withSounds, {"TR4 Sound 5-0 (49 bytes)"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TestLevel level(c.game);
        // Set for each game, but only TR5 may show them; the others must keep "Normal Lara" and
        // "No weather".
        level.LaraTypeCode = 4;
        level.WeatherType = 2;
        Open(level);
        EXPECT_EQ(TextOf(form, "LevelType"), "Tomb Raider " + c.name + " level");
        EXPECT_EQ(Title(), "Velkan 1.7 - [" + in / level.FileName() + "] - Moveables");
        EXPECT_EQ(Enabled(), c.enabled);
        EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("LARA"));
        EXPECT_EQ(RowsOf(form, "SndLst"), c.sounds);
        EXPECT_EQ(TextOf(form, "LaraType"), c.game == Game::kTR5 ? "Diving Suit" : "Normal Lara");
        EXPECT_EQ(TextOf(form, "Weather"), c.game == Game::kTR5 ? "Snow" : "No weather");
    }
}

TEST_F(MainWindow, AProjectListsItsRoomsAndSavingThenBeeps) {
    Open(TestLevel(Game::kTR1));
    // The room given as nullopt must still be counted, and is listed as an empty room. The object
    // list keeps the entry of the level opened before.
    Open(in.Write("a.PRJ", ProjectFile({TestRoom(), std::nullopt})));
    EXPECT_EQ(TextOf(form, "NumRooms"), " 2 Rooms");
    EXPECT_THAT(RowsOf(form, "RoomList"), ElementsAre("Room 0", "Empty room"));
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("LARA"));
    Press("TB_Save");
    Choose("Mnu_File_SaveTGA");
    EXPECT_EQ(desktop.beeps, 2);
    // The two questions are those of the two Open calls, so neither save got as far as asking for
    // a file.
    EXPECT_EQ(desktop.questions.size(), 2U);
}

TEST_F(MainWindow, ArchivesAddUpAndCanBeExportedAfterATR2Level) {
    Open(TestLevel(Game::kTR2));
    // The second archive continues the numbering of the first instead of replacing its sounds.
    // Wave adds 44 bytes to its text, so "a" is listed with 45 bytes and "bb" with 46. The names
    // also differ in case, and both count as archives.
    Open(in.Write("MAIN.SFX", Wave("a")));
    Open(in.Write("main.sfx", Wave("bb")));
    EXPECT_THAT(Enabled(), ElementsAre("SndFrame"));
    EXPECT_THAT(RowsOf(form, "SndLst"),
                ElementsAre("TR3 Sound 0 - 45 bytes", "TR3 Sound 1 - 46 bytes"));
    // The extension is taken off before the number is added: snd.wav gives snd0.wav and snd1.wav.
    desktop.answers = {out / "snd.wav"};
    Click(Find(form, "SndSaveAll"));
    EXPECT_EQ(out.Content(),
              (Snapshot{{"snd0.wav", Text(Wave("a"))}, {"snd1.wav", Text(Wave("bb"))}}));
}

TEST_F(MainWindow, SaveWritesTheSelectedSoundOrNothing) {
    Open(TestLevel(Game::kTR4));
    desktop.answers = {out / "none", out / "one"};
    // No row is selected yet, but the dialog appears and uses up the answer "none" without
    // writing. Otherwise the second click would have taken that answer, and the file would not be
    // called "one".
    Click(Find(form, "SndSave"));
    ClickRow(form, "SndLst", 0);
    Click(Find(form, "SndSave"));
    EXPECT_EQ(out.Content(), (Snapshot{{"one", Text(Wave("first"))}}));
}

TEST_F(MainWindow, OneModeButtonAlwaysStaysPressed) {
    Open(TestLevel(Game::kTR4));
    Press("TB_Static");
    // A second press on the pressed button must not release it. The sprite button shows its
    // message and leaves the mode at static meshes.
    Press("TB_Static");
    Press("TB_Sprite");
    EXPECT_THAT(desktop.messages, ElementsAre("Sorry, no sprite support yet"));
    EXPECT_THAT(Checked(), testing::UnorderedElementsAre("Mnu_Edit_Static", "TB_Static"));
    // The mode outlasts the opening of another level, so the new level lists its static meshes at
    // once.
    Open(TestLevel(Game::kTR1));
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("PLANT0"));
    EXPECT_THAT(Title(), testing::EndsWith("level.phd] - Static Meshes"));

    Choose("Mnu_Edit_Move");
    Choose("Mnu_Edit_Move");
    // The menu item and the toolbar button of a mode are separate actions and have to be checked
    // together.
    EXPECT_THAT(Checked(), testing::UnorderedElementsAre("Mnu_Edit_Move", "TB_Moveable"));
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("LARA"));
}

TEST_F(MainWindow, RenamesReachTheWasFileEvenAfterAnArchiveWasRead) {
    Open(TestLevel(Game::kTR2));
    // Saving this TR2 level takes two answers, first the file to write and then the sound archive.
    // Reading the archive puts its name in the title, but the renamed objects must still be saved
    // under the path of the level.
    Choose("TB_SaveWAS", {out / "set.was", in.Write("main.sfx", Wave("a"))});
    Choose("Mnu_Edit_Static");
    ClickRow(form, "ObjList", 0);
    Type("Fern");
    Choose("Mnu_Edit_Move");
    EXPECT_THAT(Title(), HasSubstr("main.sfx]"));
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("LARA"));
    // Changing the mode has cleared the selection, so this text must not reach a name.
    Type("nothing is selected");
    ClickRow(form, "ObjList", 0);
    // The list has to show markup and the ampersand as typed, not as formatting or a shortcut.
    Type("<b>&Me");
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("<b>&Me"));

    const std::string list = home.Read(kObjectListFile);
    Click(Find(form, "SaveID"));
    // Clicking SaveID after the renames leaves the object list file as it was.
    EXPECT_EQ(home.Read(kObjectListFile), list);
    Choose("Mnu_File_SaveWAD", {out / "set.was"});
    // The moveable keeps LARA before the colon and has its new name only after it, while the
    // static mesh has the new name in both places.
    EXPECT_THAT(Lines(out.Read("set.was")), ElementsAre(R"(LARA:Z:\TOMB2\LEVEL.TR2\<b>&Me)",
                                                        R"(Fern:Z:\TOMB2\LEVEL.TR2\Fern)"));
}

TEST_F(MainWindow, AnIDOutsideTheTablesHasNoNameAndTakesNone) {
    TestLevel level(Game::kTR5);
    level.Moveables.push_back(MoveableOf(501, 1, kNoAnimation));
    Open(level);
    ClickRow(form, "ObjList", 1);
    Type("Name");
    // The number is still shown for such an object, but typing changes neither the box nor the
    // list.
    EXPECT_EQ(TextOf(form, "Kalvor"), "ID 501");
    EXPECT_EQ(TextOf(form, "ObjName"), "");
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("LARA", ""));
}

TEST_F(MainWindow, ATR5SaveLeavesMoveablesTheirNamesAndRelistsStaticMeshes) {
    TestLevel level(Game::kTR5);
    // The moveable with ID 8 comes before the one with ID 0, and the list keeps that order.
    level.Moveables = {MoveableOf(8, 1, 0), MoveableOf(0, 1, kNoAnimation)};
    level.StaticMeshes = {StaticOf(3)};
    Open(level);
    Choose("Mnu_Edit_Static");
    Choose("Mnu_File_SaveWAD", {out / "set.was"});
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("PLANT0"));
    Choose("Mnu_Edit_Move");
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("LARA_SKIN", "LARA"));

    ClickRow(form, "ObjList", 0);
    Type("Skin");
    Choose("Mnu_File_SaveWAD", {out / "set.was"});
    // Before the colon stands the name of the object in the set, after it the name from the list.
    // So LARA_SKIN, renamed to Skin, becomes LARA, and LARA becomes PISTOLS_ANIM, without changing
    // what the window lists.
    EXPECT_THAT(Lines(out.Read("set.was")),
                ElementsAre(R"(LARA:Z:\TOMB5\LEVEL.TRC\Skin)",
                            R"(PISTOLS_ANIM:Z:\TOMB5\LEVEL.TRC\LARA)", StartsWith("PLANT0:")));
}

TEST_F(MainWindow, UpdateHorizonChangesTheSet) {
    TestLevel level(Game::kTR2);
    level.Meshes[0].ColouredRectangles = {{{0, 1, 2, 3}, 0, 0}};
    level.Moveables[0].ID = 254;
    Open(level);
    // The same level is saved twice, with only the click on SkyFix between, so the 257 added to
    // the last polygon word comes from that box. One answer names the .was file, and the .wad is
    // written beside it.
    Choose("Mnu_File_SaveWAD", {out / "plain.was"});
    Click(Find(form, "SkyFix"));
    Choose("Mnu_File_SaveWAD", {out / "clouds.was"});
    EXPECT_EQ(WadView(out.Read("plain.wad")).PolygonWords(0).back(), 2);
    EXPECT_EQ(WadView(out.Read("clouds.wad")).PolygonWords(0).back(), 2 + 257);
}

TEST_F(MainWindow, TheAtlasShowsItsProgressAndSharesTheSetDialogsFolder) {
    Open(TestLevel(Game::kTR3));
    const std::string title = Title();
    Strings titles;
    // The progress appears in the title only while the atlas is being saved, so the titles are
    // collected as they change. The form outlives the local list, hence the disconnect below.
    const auto watch =
        QObject::connect(&form, &QWidget::windowTitleChanged, [&] { titles.push_back(Title()); });
    Choose("TB_SaveTGA", {out / "atlas"});
    QObject::disconnect(watch);
    EXPECT_THAT(titles, testing::Contains("Saving TGA - 0%"));
    // A TGA header takes 18 bytes, and one page of 24-bit pixels follows it.
    EXPECT_EQ(out.Read("atlas").size(), 18U + kPageBytes24);
    EXPECT_EQ(Title(), title);
    Choose("Mnu_File_SaveWAD");
    Choose("Mnu_File_SaveTGA");
    // Stops the test before the indexes below could run past the end. The questions are, in order,
    // the level, the atlas, the set and the atlas again.
    ASSERT_EQ(desktop.questions.size(), 4U);
    EXPECT_THAT(desktop.questions[1].InitDir, StartsWith(R"(C:\Program Files)"));
    // After the set dialog has been shown, the atlas dialog starts at C:\, the default of
    // DestWADFolder, and no longer in the folder it began with.
    EXPECT_EQ(desktop.questions[3].InitDir, "C:\\");
    EXPECT_EQ(desktop.questions[3].FileName, "");
}

TEST_F(MainWindow, NothingDisturbsASaveAndAllIsUsableAfterItFails) {
    Open(TestLevel(Game::kTR2));
    ClickRow(form, "ObjList", 0);
    std::string statusDuringSave;
    // The timer fires once the event loop runs, which is during the save below, so these actions
    // arrive halfway through it. The status text recorded there proves the moment.
    QTimer::singleShot(0, [&] {
        statusDuringSave = TextOf(form, "Event");
        Choose("Mnu_File_LoadTR");
        Choose("Mnu_File_Quit");
        Press("TB_Static");
        Click(Find(form, "SkyFix"));
        Type("Intruder");
        form.close();
    });
    // The second answer names an archive that does not exist, which makes the save fail after the
    // actions above have had their chance.
    Choose("Mnu_File_SaveWAD", {out / "set.was", in / "missing.sfx"});
    EXPECT_EQ(statusDuringSave, "Converting frames");
    EXPECT_THAT(desktop.messages, ElementsAre(StartsWith("Error saving WAD!")));
    // None of the actions may have had an effect: no exit, no change of SkyFix, mode or name.
    EXPECT_TRUE(form.isVisible() && !exitStatus && !form.IsSkyFixOn());
    EXPECT_THAT(Checked(), testing::UnorderedElementsAre("Mnu_Edit_Move", "TB_Moveable"));
    EXPECT_EQ(TextOf(form, "ObjName"), "LARA");

    EXPECT_EQ(TextOf(form, "Event"), "Ready.");
    EXPECT_EQ(Find<QProgressBar>(form, "Prog").value(), 0);
    // Typing works again and the row is still selected, so the window was released after the
    // failure.
    Type("Me");
    EXPECT_THAT(RowsOf(form, "ObjList"), ElementsAre("Me"));
}

TEST_F(MainWindow, TheAboutBoxHoldsTheWindowUntilItCloses) {
    Open(TestLevel(Game::kTR1));
    Choose("Mnu_Help_About");
    auto& about = Find<QDialog>(form, "About_Frm");
    EXPECT_TRUE(about.isVisible() && about.isEnabled());
    // While the box is open the window is disabled, and close() is refused by returning false.
    EXPECT_FALSE(form.isEnabled() || form.close());
    EXPECT_EQ(TextOf(about, "Label4"), "-  https://velkan.example  -");
    ExpectNoTextIsCutOff(about);
    Click(Find(about, "Label4"));
    // The address opened is the label's text without the dashes and blanks around it.
    EXPECT_THAT(desktop.addresses, ElementsAre("https://velkan.example"));
    about.close();
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(exitStatus);
}

}  // namespace
}  // namespace velkan::test
