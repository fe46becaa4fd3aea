/*
 * Splits a WAD held in a string into named byte sections, which stay raw until a caller asks for
 * them. The constructor does all the cutting, Table turns a section into records, and PolygonWords
 * combines two tables to walk one mesh.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/byte_reader.h"

namespace velkan::test {

// A WAD file cut into its sections, each with its count.
class WadView {
public:
    explicit WadView(const std::string& file) {
        // A vector, because the walk below must follow the order of the file. The 0 for the
        // version makes its number a count of nothing, so just the number is kept.
        const std::vector<std::pair<std::string, int>> elementBytes = {
            {"version", 0},       {"texture samples", 8}, {"texture data", 1},
            {"mesh pointers", 4}, {"mesh data", 2},       {"animations", 40},
            {"state changes", 6}, {"dispatches", 8},      {"commands", 2},
            {"mesh trees", 4},    {"frames", 2},          {"moveables", 18},
            {"static meshes", 32}};
        ByteReader in(AsBytes(file));
        for (const auto& [name, bytes] : elementBytes) {
            const int64_t start = in.Position();
            in.SkipCounted(bytes);
            sections[name] = file.substr(start, in.Position() - start);
        }
        if (in.Remaining() != 0) throw DataError("the WAD has a tail");
    }

    // The section without its count.
    template <Record T>
    std::vector<T> Table(const std::string& name) const {
        ByteReader in(AsBytes(sections.at(name)).subspan(sizeof(int32_t)));
        return in.Array<T>(in.Remaining() / sizeof(T));
    }

    // One word of each polygon of a mesh: 0 for the texture, 1 for the attributes.
    std::vector<int> PolygonWords(size_t meshPointer, size_t word = 0) const {
        const Bytes data = Table<uint8_t>("mesh data");
        ByteReader in(data);
        // Mesh pointers are byte offsets into the mesh data, hence the table of single bytes
        // above.
        in.Seek(Table<int32_t>("mesh pointers").at(meshPointer) + 10);
        in.SkipCounted<int16_t>(6);
        const int normals = in.Read<int16_t>();
        // The sign selects the record size: -4 skips 8 bytes, 4 skips 24.
        in.Skip(normals < 0 ? -2 * normals : 6 * normals);
        std::vector<int> words(in.Read<int16_t>());
        for (int& value : words) {
            // Shape 9 has 8 bytes before its two words, other shapes 6. Both words are read,
            // whichever is wanted, to reach the next polygon.
            in.Skip(in.Read<int16_t>() == 9 ? 8 : 6);
            value = in.Array<int16_t>(2).at(word);
        }
        return words;
    }

    std::map<std::string, std::string> sections;
};

}  // namespace velkan::test
