#pragma once
// Whether an ASF (WMA) header is fit for TagLib. TagLib 1.13 reads as many attributes as
// a list claims (up to 65,535) even when the bytes ran out long before, allocating for
// each: a 700-byte file then costs half a second. The header's objects are walked here
// first, with small reads, and a list that claims more entries than its object can hold,
// or an object reaching past the header, leaves the file unread.
namespace TagLib {
class IOStream;
}

namespace velorin::tags {

bool AsfHeaderIsSound(TagLib::IOStream& stream);

}  // namespace velorin::tags
