/*
 * Tests a store that answers to Windows registry paths but lives in a text file, and the folder
 * settings kept in it. A test starts with no store file and with a desktop that records the error
 * messages. Failure shows in the value read: "Err" for what is missing, an empty text for a path
 * that cannot be used.
 */
#include "settings/registry.h"

#include <thread>

#include "settings/folder_settings.h"
#include "tests/support/rig.h"

namespace velkan::test {
namespace {

using namespace std::string_literals;

// Dutch for "Error writing the registry".
constexpr const char* kWriteError = "Fout bij het schrijven van het register";

struct RegistryTest : testing::Test {
    ScratchFolder folder;
    ScriptedDesktop desktop;
    // Declared last, because it is built from the folder and the desktop.
    Registry registry{folder / "config/registry.txt", desktop};
};

TEST_F(RegistryTest, StringsReadBackWithAndWithoutTheirTerminator) {
    // ReadRegString drops the terminator and leading spaces, so " x " reads as "x ". With the
    // terminator 254 characters make 255, which still fit; 255 make 256 and read as "Err", though
    // ReadRegValue returns them whole.
    const struct {
        std::string written, asString;
    } kCases[] = {
        {R"(C:\)", R"(C:\)"},
        {" x ", "x "},
        {"", ""},
        {"[a]=string:%41\n日本", "[a]=string:%41\n日本"},
        {std::string(254, 'x'), std::string(254, 'x')},
        {std::string(255, 'x'), "Err"},
    };
    // Creating the inner key must create Deep as well, since the values are written there.
    registry.CreateRegKey(R"(HKEY_CURRENT_USER\software\Deep\Key)");
    for (const auto& c : kCases) {
        registry.WriteRegString(R"(HKEY_CURRENT_USER\software\Deep)", "Name", c.written);
        // Keys and value names are found in any mix of cases, and the terminator that
        // WriteRegString added is part of the value.
        EXPECT_EQ(registry.ReadRegValue(R"(HKEY_CURRENT_USER\Software\DEEP)", "name"),
                  c.written + '\0');
        EXPECT_EQ(registry.ReadRegString(R"(HKEY_CURRENT_USER\Software\DEEP)", "NAME"), c.asString);
    }
    // WriteRegBinary adds no terminator.
    registry.WriteRegBinary("HKEY_USERS", "OnTheRoot", "17");
    EXPECT_EQ(registry.ReadRegValue("HKEY_USERS", "OnTheRoot"), "17");
    EXPECT_EQ(registry.ReadRegValue("HKEY_USERS", "Missing"), "Err");
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(RegistryTest, ABadPathReadsAndWritesNothing) {
    const std::string format = "Incorrect Format:\n\n";
    // The format check wants HKEY_ in capitals and no backslash at the end. HKEY_Users passes it
    // but is no known root, so it fails without a message. A well-formed path to a key that does
    // not exist fails on writing.
    const struct {
        std::string path, read;
        Strings messages;
    } kCases[] = {
        {R"(hkey_users\A)", "", {format + R"(hkey_users\A)"}},
        {R"(HKEY_USERS\A\)", "", {format + R"(HKEY_USERS\A\)"}},
        {R"(HKEY_Users\A)", "", {}},
        {R"(HKEY_USERS\Missing)", "Err", {kWriteError}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.path);
        registry.WriteRegBinary(c.path, "v", "1");
        EXPECT_EQ(desktop.TakeMessages(), c.messages);
        registry.WriteRegString(c.path, "v", "1");
        EXPECT_EQ(registry.ReadRegValue(c.path, "v"), c.read);
        EXPECT_EQ(registry.ReadRegString(c.path, "v"), c.read);
        // The second write has reported as well; the next case must start with an empty list.
        desktop.messages.clear();
    }
    EXPECT_THAT(folder.Content(), IsEmpty());
}

TEST_F(RegistryTest, ADamagedOrUnwritableStoreFailsAndIsLeftAlone) {
    for (const char* obstacle : {"config", "config/registry.txt"}) {
        // Takes away the plain file of the first round, so that the second can have a folder of
        // that name. In the first round there is nothing to remove.
        std::filesystem::remove(folder / "config");
        folder.Write(obstacle, "not a store");
        const Snapshot before = folder.Content();
        const FolderSettings settings = ReadSettings(registry);
        EXPECT_EQ(settings.LevelFolder, "Err");
        SaveSettings(registry, settings);
        EXPECT_THAT(desktop.TakeMessages(), ElementsAre(kWriteError));
        EXPECT_EQ(folder.Content(), before);
    }
}

TEST_F(RegistryTest, WritersAtOnceKeepEachOthersValues) {
    const auto write = [&](const std::string& prefix) {
        // Each writer has its own desktop, since the list of messages has no lock.
        ScriptedDesktop quiet;
        Registry own(folder / "config/registry.txt", quiet);
        for (int i = 0; i < 25; ++i)
            own.WriteRegBinary("HKEY_USERS", prefix + std::to_string(i), "1");
    };
    std::thread other(write, "a");
    write("b");
    other.join();
    // A writer that put back an older copy of the file would lose some of the other's 25 values.
    for (int i = 0; i < 25; ++i) {
        for (const char* prefix : {"a", "b"}) {
            EXPECT_EQ(registry.ReadRegValue("HKEY_USERS", prefix + std::to_string(i)), "1");
        }
    }
}

TEST_F(RegistryTest, FolderSettingsStartFromDefaultsAndThenKeepWhatIsSaved) {
    FolderSettings settings = ReadSettings(registry);
    // The suffix s keeps the zero at the end of the text; a plain literal would be cut there.
    EXPECT_EQ(settings.LevelFolder, "C:\\\0"s);
    EXPECT_EQ(settings.TRKalvorFile, "Err");
    // Reading the defaults does not write this value; saving does, as the last check shows.
    EXPECT_EQ(registry.ReadRegValue(kSharedKey, "Quorvil version"), "Err");

    settings.LevelFolder = "/levels/é/";
    SaveSettings(registry, settings);
    settings = ReadSettings(registry);
    EXPECT_EQ(SettingPath(settings.LevelFolder), "/levels/é/");
    EXPECT_EQ(settings.Tomb5Folder, "D:\\\0"s) << "saving must not add a second terminator";
    EXPECT_EQ(registry.ReadRegValue(kSharedKey, "Quorvil version"), "17");
}

}  // namespace
}  // namespace velkan::test
