/*
 * Builds a project file in memory in one forward pass: a signature, the slots, then a trailer.
 * ProjectFile decides whether a slot holds a room, WriteRoom lays that room out, and WriteList
 * writes the lists inside it.
 */
#include "tests/support/test_project.h"

#include "platform/byte_writer.h"

namespace velkan::test {
namespace {

void WriteList(ByteWriter& out, const std::vector<TestRoom::Entry>& entries) {
    out.Counted<int16_t>(std::vector<int16_t>(entries.size(), 7));
    for (const TestRoom::Entry& entry : entries) {
        out.Fields(entry.type);
        out.Append(Bytes(entry.bodyBytes, 0xEE));
    }
}

void WriteRoom(ByteWriter& out, const TestRoom& room) {
    out.Zeros(80 + 12 + 6 + 4);
    out.Fields(room.gridSize1, room.gridSize2);
    out.Zeros(6);
    WriteList(out, {{0, 40}});  // A portal.
    WriteList(out, room.objects);
    out.Zeros(4);
    WriteList(out, room.lights);
    out.Zeros(9);
    // The grid sizes written above set this length: the default 3 by 2 grid gives 140 * 3 * 2 =
    // 840 bytes.
    out.Append(Bytes(size_t{140} * room.gridSize1 * room.gridSize2, 0xEE));
}

}  // namespace

Bytes ProjectFile(const std::vector<std::optional<TestRoom>>& slotList) {
    ByteWriter out;
    out.Append(AsBytes("PROJFILE"));
    out.Fields(int32_t{1});
    out.WriteCount(slotList.size());
    for (const std::optional<TestRoom>& room : slotList) {
        // An empty slot is the word 1 alone.
        out.WriteCount<int16_t>(room ? 0 : 1);
        if (room) WriteRoom(out, *room);
    }
    out.Zeros(8 + 8000 + 4 + 3072 + 4 + 2048);
    out.Append(AsBytes("pages.tga "));
    out.Counted<int16_t>(std::vector<int64_t>{1, 2});
    return out.Release();
}

}  // namespace velkan::test
