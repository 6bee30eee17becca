// SPDX-License-Identifier: GPL-2.0-or-later
// Integrated loudness after ITU-R BS.1770-4: K-weighting, 400 ms blocks every
// 100 ms, an absolute gate at -70 LUFS and a relative gate 10 LU below the
// level of the blocks that pass it. Stereo, both channels weighted 1.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace music_test {

struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// What one filter remembers of a stream: its last two inputs and outputs.
struct BiquadState {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double step(const Biquad& f, double x) {
    const double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The standard gives the two K-weighting stages for 48 kHz only. Another rate
// gets the same filters through the bilinear map between the two rates
// (z48 = (z + k) / (k z + 1)), which moves the 1.7 kHz shelf by well under
// 1% at 44.1 kHz: far below what a loudness figure can show.
inline Biquad at_rate(const Biquad& f48, int sample_rate) {
  const double from = 2.0 * 48000.0;
  const double to = 2.0 * sample_rate;
  const double k = (from - to) / (from + to);
  auto mapped = [k](double c0, double c1, double c2) {
    return std::array<double, 3>{c0 + c1 * k + c2 * k * k,
                                 2 * k * c0 + (1 + k * k) * c1 + 2 * k * c2,
                                 c0 * k * k + c1 * k + c2};
  };
  const auto num = mapped(f48.b0, f48.b1, f48.b2);
  const auto den = mapped(1.0, f48.a1, f48.a2);
  return {num[0] / den[0], num[1] / den[0], num[2] / den[0], den[1] / den[0], den[2] / den[0]};
}

inline std::vector<Biquad> k_weighting(int sample_rate) {
  const Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
                     0.73248077421585};
  const Biquad high_pass{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
  return {at_rate(shelf, sample_rate), at_rate(high_pass, sample_rate)};
}

// Mean square of the K-weighted signal, summed over the channels, in blocks
// of block_ms every step_ms. samples are interleaved 16-bit frames.
inline std::vector<double> block_powers(std::span<const std::int16_t> samples, int channels,
                                        int sample_rate, int block_ms, int step_ms) {
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  std::vector<double> weighted(frames * channels);
  const auto filters = k_weighting(sample_rate);
  for (int c = 0; c < channels; ++c) {
    std::vector<double> x(frames);
    for (std::size_t i = 0; i < frames; ++i) x[i] = samples[i * channels + c] / 32768.0;
    for (const Biquad& f : filters) {
      BiquadState state;
      for (double& v : x) v = state.step(f, v);
    }
    for (std::size_t i = 0; i < frames; ++i) weighted[i * channels + c] = x[i] * x[i];
  }
  // Running sums keep this linear in the length however the blocks overlap.
  std::vector<double> prefix(frames + 1, 0.0);
  for (std::size_t i = 0; i < frames; ++i) {
    double frame = 0;
    for (int c = 0; c < channels; ++c) frame += weighted[i * channels + c];
    prefix[i + 1] = prefix[i] + frame;
  }
  const std::size_t block = static_cast<std::size_t>(sample_rate) * block_ms / 1000;
  const std::size_t step = static_cast<std::size_t>(sample_rate) * step_ms / 1000;
  std::vector<double> powers;
  for (std::size_t start = 0; block > 0 && start + block <= frames; start += step) {
    powers.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
  }
  return powers;
}

inline double power_to_lufs(double power) {
  return power > 0 ? -0.691 + 10.0 * std::log10(power) : -HUGE_VAL;
}

// The gated mean of 400 ms block powers, as loudness.
inline double gated_lufs(const std::vector<double>& powers) {
  constexpr double kAbsoluteGateLufs = -70.0;
  constexpr double kRelativeGateLu = -10.0;
  auto gated_mean = [&](double gate_lufs) {
    double sum = 0;
    int count = 0;
    for (double p : powers) {
      if (power_to_lufs(p) > gate_lufs) {
        sum += p;
        ++count;
      }
    }
    return count ? sum / count : 0.0;
  };
  const double relative_gate = power_to_lufs(gated_mean(kAbsoluteGateLufs)) + kRelativeGateLu;
  return power_to_lufs(gated_mean(std::max(relative_gate, kAbsoluteGateLufs)));
}

inline double integrated_lufs(std::span<const std::int16_t> samples, int channels,
                              int sample_rate) {
  return gated_lufs(block_powers(samples, channels, sample_rate, 400, 100));
}

// K-weighted energy of a stream, summed over its channels in 100 ms segments
// as the samples come: a 400 ms block every 100 ms is four segments, so any
// stretch that starts and ends on the segment grid is measured from them
// without keeping the sound. Samples are floats, full scale 1.
class SegmentMeter {
 public:
  SegmentMeter(int channels, int sample_rate)
      : filters_(k_weighting(sample_rate)),
        state_(static_cast<std::size_t>(channels) * filters_.size()),
        channels_(channels),
        segment_frames_(static_cast<std::size_t>(sample_rate) / 10) {}

  void add_frame(const float* frame) {
    for (int c = 0; c < channels_; ++c) {
      double v = frame[c];
      for (std::size_t f = 0; f < filters_.size(); ++f) {
        v = state_[static_cast<std::size_t>(c) * filters_.size() + f].step(filters_[f], v);
      }
      energy_ += v * v;
    }
    if (++frames_ == segment_frames_) {
      segments_.push_back(energy_);
      energy_ = 0;
      frames_ = 0;
    }
  }

  std::size_t segment_count() const { return segments_.size(); }

  // The powers of the 400 ms blocks within segments [first, last).
  std::vector<double> block_powers(std::size_t first, std::size_t last) const {
    std::vector<double> powers;
    last = std::min(last, segments_.size());
    for (std::size_t at = first; at + 4 <= last; ++at) {
      powers.push_back((segments_[at] + segments_[at + 1] + segments_[at + 2] + segments_[at + 3]) /
                       static_cast<double>(4 * segment_frames_));
    }
    return powers;
  }

  double lufs(std::size_t first, std::size_t last) const {
    return gated_lufs(block_powers(first, last));
  }

 private:
  std::vector<Biquad> filters_;
  std::vector<BiquadState> state_;
  int channels_;
  std::size_t segment_frames_;
  std::size_t frames_ = 0;
  double energy_ = 0;
  std::vector<double> segments_;
};

inline double peak_dbfs(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak ? 20.0 * std::log10(peak / 32768.0) : -HUGE_VAL;
}

}  // namespace music_test
