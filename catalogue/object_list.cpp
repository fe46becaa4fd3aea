// Six blocks, each a 32-bit count and that many entries: the TR4 objects, the static meshes, then
// the objects of the other games. An entry is a name (a 32-bit length and that many ANSI bytes),
// followed in the last four blocks by its 32-bit ConvertTo.
#include "catalogue/object_list.h"

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/text.h"

namespace velkan {
namespace {

constexpr std::array kConvertedGames = {3, 2, 1, 5};

// Returns the number of entries. A block without conversions passes none.
size_t ReadBlock(ByteReader& in, std::span<std::string> names, std::span<int32_t> convertTo = {}) {
    const size_t count = in.ReadCount(Count::kNegativeIsNone, sizeof(int32_t));
    if (count > names.size()) throw DataError("a block has more entries than its table holds");
    for (size_t id = 0; id < count; ++id) {
        names[id] = FromAnsi(AsText(in.Take(in.ReadCount(Count::kZeroOrMore, 1))));
        if (!convertTo.empty()) in.Fields(convertTo[id]);
    }
    return count;
}

void WriteBlock(ByteWriter& out, size_t count, std::span<const std::string> names,
                std::span<const int32_t> convertTo = {}) {
    out.WriteCount(count);
    for (size_t id = 0; id < count; ++id) {
        out.Counted(ToAnsi(names[id]));
        if (!convertTo.empty()) out.Fields(convertTo[id]);
    }
}

}  // namespace

ObjectList ReadObjectList(ByteView file, size_t staticRows) {
    ObjectList list(staticRows);
    ByteReader in(file);
    list.ObjectsRead[kTargetGame] = ReadBlock(in, list.MoveableNames[kTargetGame]);
    ReadBlock(in, list.StaticNames);
    for (const int game : kConvertedGames) {
        list.ObjectsRead[game] = ReadBlock(in, list.MoveableNames[game], list.MoveableConv[game]);
    }
    return list;
}

Bytes WriteObjectList(const ObjectList& list) {
    ByteWriter out;
    WriteBlock(out, kWrittenObjects[kTargetGame], list.MoveableNames[kTargetGame]);
    WriteBlock(out, kWrittenStaticNames, list.StaticNames);
    for (const int game : kConvertedGames) {
        WriteBlock(out, kWrittenObjects[game], list.MoveableNames[game], list.MoveableConv[game]);
    }
    return out.Release();
}

}  // namespace velkan
