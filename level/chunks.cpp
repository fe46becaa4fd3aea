#include "level/chunks.h"

#include <algorithm>
#include <new>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

#include "level/rounding.h"

namespace velkan {
namespace {

constexpr uint64_t kBestDeflateRatio = 1032;
constexpr size_t kStepBytes = size_t{256} * 1024;
constexpr int64_t kRowBytes = kPageSide * sizeof(uint32_t);

struct Chunk {
    uint32_t size;
    ByteView stream;
};

Chunk ReadChunk(ByteReader& in) {
    const auto size = in.Read<uint32_t>();
    return {size, in.Take(in.Read<uint32_t>())};
}

class Inflater {
public:
    explicit Inflater(ByteView stream) {
        z_.next_in = stream.data();
        z_.avail_in = static_cast<uInt>(stream.size());
        if (inflateInit(&z_) != Z_OK) throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(&z_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    void Fill(uint8_t* destination, size_t size) {
        if (Inflate(destination, size) != size) throw DataError("a compressed chunk ends early");
    }

    // A stream may hold more than is wanted, but so may a damaged one. Only the checksum at its end
    // tells them apart.
    void Verify() {
        std::array<uint8_t, 4096> discarded;
        while (!ended_) Inflate(discarded.data(), discarded.size());
    }

private:
    size_t Inflate(uint8_t* destination, size_t size) {
        z_.next_out = destination;
        z_.avail_out = static_cast<uInt>(size);
        const int result = inflate(&z_, Z_NO_FLUSH);
        ended_ = result == Z_STREAM_END;
        if (!ended_ && result != Z_OK) throw DataError("a compressed chunk is damaged");
        return size - z_.avail_out;
    }

    z_stream z_{};
    bool ended_ = false;
};

// `count` elements, filled as far as the chunk's size goes and zero beyond. They grow in steps, so
// that memory is touched only for data that the stream really has.
template <Record T>
std::vector<T> Inflate(const Chunk& chunk, size_t count) {
    if (!std::in_range<int32_t>(chunk.size) ||
        chunk.size > chunk.stream.size() * kBestDeflateRatio) {
        throw DataError("a compressed chunk cannot hold its stated size");
    }
    std::vector<T> values;
    values.reserve(count);
    Inflater inflater(chunk.stream);
    const size_t wanted = std::min<size_t>(chunk.size, count * sizeof(T));
    for (size_t done = 0; done < wanted; done += kStepBytes) {
        values.resize(std::min(count, (done + kStepBytes) / sizeof(T)));
        inflater.Fill(reinterpret_cast<uint8_t*>(values.data()) + done,
                      std::min(kStepBytes, wanted - done));
    }
    inflater.Verify();
    values.resize(count);
    return values;
}

}  // namespace

Bytes InflateChunk(ByteReader& in) {
    const Chunk chunk = ReadChunk(in);
    return Inflate<uint8_t>(chunk, chunk.size);
}

void ReadPageChunks(ByteReader& in, TRLevel& lvl) {
    lvl.NumRoomTextiles = in.Read<int16_t>();
    lvl.NumObjTextiles = in.Read<int16_t>();
    lvl.NumBumpTextiles = in.Read<int16_t>();
    const Chunk pages = ReadChunk(in);
    const int64_t lastRow = DivideToNearest(pages.size - kRowBytes, kRowBytes);
    if (lastRow < 0) throw DataError("there is no texture page");
    lvl.Textile32 = Inflate<uint32_t>(pages, (lastRow + 1) * kPageSide);
    lvl.Textures24Size = DivideToNearest(int64_t{pages.size} * 3, 4);
    ReadChunk(in);  // The same pages in 16 bits.
    ReadChunk(in);  // The font and the sky.
}

}  // namespace velkan
