#include "level/sound_archive.h"

#include "platform/byte_reader.h"
#include "platform/files.h"

namespace velkan {
namespace {

// The archive has no index. The games' wave files all have the plain header of 44 bytes, which
// ends in the length of the sound.
constexpr int kLengthOffset = 40;
constexpr size_t kHeaderBytes = 44;

Sample ReadWave(ByteReader& in) {
    ByteReader header = in;
    header.Skip(kLengthOffset);
    return {in.Array<uint8_t>(kHeaderBytes + header.ReadCount(Count::kZeroOrMore, 1))};
}

}  // namespace

void ReadMainSFX(const std::string& path, std::vector<Sample>& samples, Dialogs& dialogs) {
    const Bytes file = ReadFile(path);
    ByteReader in(file);
    try {
        while (in.Remaining() > 0) samples.push_back(ReadWave(in));
    } catch (const DataError& error) {
        dialogs.Show({"ReadMainSFX -> Error reading " + path + '\n' + error.what()});
    }
}

}  // namespace velkan
