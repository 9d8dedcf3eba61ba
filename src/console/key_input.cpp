/*
 * Buffers raw bytes between start_ and end_ and decodes them into keys one at a time.
 */
#include "console/key_input.hpp"

#include <algorithm>

#include "console/key_decoder.hpp"

std::span<unsigned char> KeyInput::room()
{
    if (start_ > 0) {
        // The ranges may overlap; copying forwards is sound because the destination begins before
        // the source.
        std::copy(bytes_.begin() + static_cast<std::ptrdiff_t>(start_),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(end_), bytes_.begin());
        end_ -= start_;
        start_ = 0;
    }
    return {bytes_.data() + end_, bytes_.size() - end_};
}

void KeyInput::added(std::size_t count)
{
    end_ += std::min(count, bytes_.size() - end_);
}

std::optional<Key> KeyInput::take(bool restWillNotCome)
{
    if (putBack_) {
        const Key key = *putBack_;
        putBack_.reset();
        return key;
    }
    const std::span<const unsigned char> pending{bytes_.data() + start_, end_ - start_};
    // A full buffer counts as final: room() would be empty, so waiting could never complete the
    // sequence.
    const bool final = restWillNotCome || ended_ || pending.size() == bytes_.size();
    const auto decoded = decodeKey(pending, final);
    if (!decoded) {
        return std::nullopt;
    }
    start_ += decoded->length;
    return decoded->key;
}
