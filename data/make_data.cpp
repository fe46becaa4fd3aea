// Makes a file that ships beside the programs from its source in this folder.
//
//   make_data SOURCE.tsv OUTPUT   the object-name list, from rows of table, ID and name
//   make_data SOURCE.txt OUTPUT   a template, from lines of count, bits and value
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "catalogue/object_list.h"
#include "platform/byte_writer.h"
#include "platform/files.h"
#include "platform/staged_files.h"

namespace velkan {
namespace {

std::string& Slot(ObjectList& list, const std::string& table, int id) {
    if (table == "static") return At(list.StaticNames, id, "static mesh");
    for (int game = 1; game <= kLastGame; ++game) {
        // Only the slots below kWrittenObjects can be named, the same ones that MatchConversions
        // goes through. The span is local, but the reference returned points into the list.
        const std::span names = std::span(list.MoveableNames[game]).first(kWrittenObjects[game]);
        if (table == "tr" + std::to_string(game)) return At(names, id, table + " slot");
    }
    throw DataError("there is no table " + table);
}

// An object converts to the TR4 object of the same name.
void MatchConversions(ObjectList& list) {
    const auto& targets = list.MoveableNames[kTargetGame];
    for (int game = 1; game <= kLastGame; ++game) {
        for (size_t id = 0; id < kWrittenObjects[game]; ++id) {
            const std::string& name = list.MoveableNames[game][id];
            // Finds the first match, so of several targets with one name the lowest ID wins. The
            // comparison is exact, case included.
            const auto* target = std::ranges::find(targets, name);
            // Without the test for an empty name, unnamed objects would convert to the first
            // unnamed target.
            const bool matched = !name.empty() && target != targets.end();
            list.MoveableConv[game][id] =
                matched ? static_cast<int32_t>(target - targets.begin()) : kNoConversion;
        }
    }
}

Bytes MakeObjectList(std::istream& source) {
    ObjectList list(kWrittenStaticNames);
    std::string line;
    std::getline(source, line);  // The column names.
    while (std::getline(source, line)) {
        std::istringstream row(line);
        std::string table;
        int id = 0;
        // A blank line fails here, unlike in a template.
        if (!(row >> table >> id)) throw DataError("a bad row: " + line);
        // The rest of the line is the name, spaces included. A row without one leaves its slot as
        // it was, and a later row for the same slot replaces the name.
        std::getline(row >> std::ws, Slot(list, table, id));
    }
    // Has to wait for the last row, since a target may be listed after the objects that convert to
    // it.
    MatchConversions(list);
    return WriteObjectList(list);
}

Bytes MakeTemplate(std::istream& source) {
    ByteWriter out;
    for (std::string line; std::getline(source, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        int count = 0;
        int bits = 0;
        int32_t value = 0;
        if (!(std::istringstream(line) >> count >> bits >> value) || (bits != 16 && bits != 32)) {
            throw DataError("a bad line: " + line);
        }
        // A line of 3 16 -1 writes three 16-bit words, six bytes in all. A count of 0 or less
        // writes nothing.
        for (int i = 0; i < count; ++i) {
            bits == 16 ? out.Fields(static_cast<int16_t>(value)) : out.Fields(value);
        }
    }
    return out.Release();
}

void Make(const std::string& sourcePath, const std::string& outputPath) {
    std::istringstream source{std::string(AsText(ReadFile(sourcePath)))};
    // The output is built in full before ReplaceFile is called, so a bad source leaves the old
    // file alone.
    ReplaceFile(outputPath,
                sourcePath.ends_with(".tsv") ? MakeObjectList(source) : MakeTemplate(source));
}

}  // namespace
}  // namespace velkan

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::invalid_argument("usage: make_data SOURCE OUTPUT");
        velkan::Make(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "make_data: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
