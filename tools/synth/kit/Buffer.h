// The audio block every clip is rendered into: interleaved samples in double precision,
// mono or stereo. A circular buffer is a music loop: whatever rings past its end sounds
// again at its start, so the loop joins without a seam.
#pragma once

#include <cstddef>
#include <vector>

namespace Mosslight::Synth {

// Where a sound sits between the speakers (-1 left … 1 right), as equal-power gains that
// keep a centred sound at full level in each speaker. Worked out once per note.
struct Pan {
    explicit Pan(double position);
    double left;
    double right;
};

class Buffer {
public:
    Buffer(int sampleRate, int channels, double seconds, bool circular);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t Frames() const { return _frames; }
    bool Circular() const { return _circular; }
    double Seconds() const { return static_cast<double>(_frames) / _sampleRate; }

    // The first frame at or after a time in seconds.
    long long FrameAt(double seconds) const;

    double& At(std::size_t frame, int channel) { return _samples[frame * _channels + channel]; }
    double At(std::size_t frame, int channel) const {
        return _samples[frame * _channels + channel];
    }

    // Adds to one channel of a frame that may lie outside the buffer: a circular buffer wraps
    // it around, a plain one drops it.
    void Add(long long frame, int channel, double value);

    // Adds a sound placed between the speakers; a mono buffer takes it whole.
    void AddPanned(long long frame, double value, const Pan& pan);

    // Adds a sound in the middle: the same value in every channel.
    void AddCentred(long long frame, double value) {
        for (int c = 0; c < _channels; ++c) Add(frame, c, value);
    }

    // Adds another buffer of the same rate and channels (a track rendered apart, say to give
    // it its own echo), scaled by `gain`.
    void MixIn(const Buffer& other, double gain);

    // Keeps the first frames only (a one-shot's silent tail is cut off).
    void Truncate(std::size_t frames);

    std::vector<double>& Samples() { return _samples; }
    const std::vector<double>& Samples() const { return _samples; }

private:
    int _sampleRate;
    int _channels;
    std::size_t _frames;
    bool _circular;
    std::vector<double> _samples;
};

}  // namespace Mosslight::Synth
