/*
 * Grows the writer's buffer at its end, by given bytes or by zeros.
 */
#include "platform/byte_writer.h"

namespace velkan {

void ByteWriter::Append(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::Zeros(size_t count) { bytes_.resize(bytes_.size() + count); }

}  // namespace velkan
