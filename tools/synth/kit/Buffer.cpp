// Mixing into a clip's sample block, with wrap-around for music loops.
#include "kit/Buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Mosslight::Synth {

// Sounds are summed into one interleaved block, so stereo frame 3 holds samples 6 and 7. Add
// checks the frame and wraps or drops it, and AddPanned goes through it; MixIn adds sample by
// sample without wrapping. Sums are not limited here. A length that rounds to zero frames is
// refused, which keeps the modulo in Add valid.
Buffer::Buffer(int sampleRate, int channels, double seconds, bool circular)
    : _sampleRate(sampleRate),
      _channels(channels),
      _frames(static_cast<std::size_t>(std::llround(seconds * sampleRate))),
      _circular(circular) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2) || _frames == 0) {
        throw std::invalid_argument(
            "audio buffer needs a positive rate, 1 or 2 channels and a length");
    }
    _samples.assign(_frames * _channels, 0.0);
}

long long Buffer::FrameAt(double seconds) const {
    // The small offset absorbs rounding error: 4410.0000000001 stays frame 4410, while 4410.2
    // becomes 4411.
    return static_cast<long long>(std::ceil(seconds * _sampleRate - 1e-9));
}

Pan::Pan(double position) {
    // Maps -1…1 to a quarter turn; the centre gives 1 on both sides, hard left about 1.414 and 0.
    const double angle = (std::clamp(position, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    left = std::cos(angle) * std::numbers::sqrt2;
    right = std::sin(angle) * std::numbers::sqrt2;
}

void Buffer::Add(long long frame, int channel, double value) {
    const auto frames = static_cast<long long>(_frames);
    if (frame < 0 || frame >= frames) {
        if (!_circular) return;
        frame %= frames;
        // The remainder keeps its sign: with 100 frames, -30 stays -30 and becomes 70.
        if (frame < 0) frame += frames;
    }
    _samples[static_cast<std::size_t>(frame) * _channels + channel] += value;
}

void Buffer::AddPanned(long long frame, double value, const Pan& pan) {
    if (_channels == 1) {
        Add(frame, 0, value);
        return;
    }
    Add(frame, 0, value * pan.left);
    Add(frame, 1, value * pan.right);
}

void Buffer::MixIn(const Buffer& other, double gain) {
    if (other._sampleRate != _sampleRate || other._channels != _channels) {
        throw std::invalid_argument("mixing buffers of different formats");
    }
    // The shorter buffer sets the length; nothing grows.
    const std::size_t count = std::min(_samples.size(), other._samples.size());
    for (std::size_t i = 0; i < count; ++i) _samples[i] += other._samples[i] * gain;
}

void Buffer::Truncate(std::size_t frames) {
    // Ignoring zero keeps the buffer from becoming empty.
    if (frames == 0 || frames >= _frames) return;
    _frames = frames;
    _samples.resize(_frames * _channels);
}

}  // namespace Mosslight::Synth
