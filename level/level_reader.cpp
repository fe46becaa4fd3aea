/*
 * Turns a level file into a TRLevel. The whole file is loaded, its first word and its name settle
 * the game, and the reader for that family fills in the rest. The version is stored before that
 * reader starts, which relies on it. A read error ends in ReadError, and the level is returned as
 * far as it got.
 */
#include "level/level_reader.h"

#include <sstream>

#include "level/game_readers.h"
#include "level/run_log.h"
#include "level/version.h"
#include "platform/files.h"
#include "platform/text.h"

namespace velkan {
namespace {

[[noreturn]] void RefuseUnknownVersion(uint32_t word) {
    std::ostringstream text;
    text << "Unknown level version - 0x" << std::hex << std::uppercase << word
         << "\nIf this is a TR level, please mail the version code to me.";
    throw FatalError{{text.str()}};
}

// TR1 Gold and TR5 begin like the game before them; only their names tell them apart.
Game Identify(uint32_t word, const std::string& fileName) {
    const std::string name = LowerCase(fileName);
    switch (word) {
        case 0x00000020:
            return name.ends_with(".tub") ? Game::kTR1Gold : Game::kTR1;
        case 0x0000002D:
            return Game::kTR2;
        case 0xFF080038:
        case 0xFF180038:
            return Game::kTR3;
        case 0xFFFFFFF0:
        case 0x03452548:
            return Game::kTR4;
        case 0x00345254:  // "TR4"
            // The longer ending has to be tested first, since a name in "del.trc" also ends in
            // ".trc".
            if (name.ends_with("del.trc")) return Game::kTR5Del;
            return name.ends_with(".trc") ? Game::kTR5 : Game::kTR4;
        default:
            RefuseUnknownVersion(word);
    }
}

void ReadLevelFile(const std::string& fileName, TRLevel& lvl, Warnings& warnings) {
    const Bytes file = ReadFile(fileName);
    ByteReader in(file);
    // An empty file has no word to read. The 0 in its place matches no case, so the file is
    // refused as an unknown version.
    lvl.Version = Identify(file.empty() ? 0 : in.Read<uint32_t>(), fileName);
    WriteLog("-LevelVersion:" + GameNumber(lvl.Version));
    // TR1 Gold goes this way although its number, 15, is above that of TR3, because IsClassic
    // compares the base game.
    if (IsClassic(lvl.Version)) {
        ReadClassicLevel(in, lvl, warnings);
    } else if (lvl.Version == Game::kTR4) {
        ReadTR4Level(in, lvl);
    } else {
        ReadTR5Level(in, lvl);
    }
}

}  // namespace

TRLevel ReadTR(const std::string& fileName, Dialogs& dialogs) {
    WriteLog("-LevelFile:" + fileName);
    // Declared outside the try block, so that what was stored before an exception is still there
    // to return.
    TRLevel lvl;
    try {
        dialogs.GatherWarnings([&](Warnings& warnings) { ReadLevelFile(fileName, lvl, warnings); });
    } catch (const std::exception& error) {
        lvl.ReadError = error.what();
        dialogs.Show({"ReadTR -> Error reading level", kErrorCaption});
    }
    return lvl;
}

}  // namespace velkan
