/*
 * Loads the object names and looks them up by game and ID. The lookups return pointers into the
 * list itself, so a caller can rename an object by writing through one, and has to allow for null.
 */
#include "level/catalogue.h"

#include <utility>

#include "level/version.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace velkan {

void Catalogue::LoadKalvors(const std::string& fileName) {
    try {
        list_ = ReadObjectList(ReadFile(fileName), kStaticRows);
    } catch (const FileError&) {
        throw FatalError{{"LoadKalvors -> Can't find TR4Objects.dat", kErrorCaption}};
    } catch (const std::exception&) {
        throw FatalError{{"Error reading TR4Objects.dat", kErrorCaption}};
    }
    for (std::string& name : list_.MoveableNames[static_cast<size_t>(Game::kTR3)]) {
        name = UpperCase(name);
    }
}

const std::string* Catalogue::MoveableName(Game game, int32_t id) const {
    if (game < Game::kTR1 || game > Game::kTR5) return nullptr;
    const auto& names = list_.MoveableNames[static_cast<size_t>(game)];
    return InTable(names, id) ? &names[id] : nullptr;
}

const std::string* Catalogue::StaticName(int32_t id) const {
    return InTable(list_.StaticNames, id) ? &list_.StaticNames[id] : nullptr;
}

std::string* Catalogue::MoveableName(Game game, int32_t id) {
    // Casting const away is allowed here, as this overload is called on a catalogue that is not
    // const.
    return const_cast<std::string*>(std::as_const(*this).MoveableName(game, id));
}

std::string* Catalogue::StaticName(int32_t id) {
    return const_cast<std::string*>(std::as_const(*this).StaticName(id));
}

}  // namespace velkan
