// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/sharp_scaler.h"

#include <algorithm>
#include <cstring>

#include "platform/surface.h"

namespace corvalet::platform::sdl {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t red_blue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8;
  const std::uint32_t green = ((a & 0xFF00u) * keep + (b & 0xFF00u) * weight) >> 8;
  return kOpaque | (red_blue & 0xFF00FFu) | (green & 0xFF00u);
}

// Rows apart in memory, blended with one weight: a loop the compiler turns
// into vector instructions.
void blend_rows(const std::uint32_t* __restrict first, const std::uint32_t* __restrict second,
                std::uint32_t weight, std::uint32_t* __restrict out, std::size_t count) {
  for (std::size_t x = 0; x < count; ++x) out[x] = blend(first[x], second[x], weight);
}

// Each pixel with a weight of its own.
void blend_each(const std::uint32_t* __restrict first, const std::uint32_t* __restrict second,
                const std::uint32_t* __restrict weight, std::uint32_t* __restrict out,
                std::size_t count) {
  for (std::size_t x = 0; x < count; ++x) out[x] = blend(first[x], second[x], weight[x]);
}

}  // namespace

std::vector<SharpScaler::Tap> SharpScaler::taps(int output_extent, int screen_extent,
                                                int prescale) {
  // Output pixel i's centre falls on texel u = (i + 1/2) * texels / output - 1/2
  // of the enlarged frame; linear interpolation takes texels floor(u) and the
  // next, each a part of screen pixel texel / prescale. All in whole numbers:
  // u = numerator / denominator.
  const std::int64_t texels = static_cast<std::int64_t>(screen_extent) * prescale;
  const std::int64_t denominator = 2 * static_cast<std::int64_t>(output_extent);
  std::vector<Tap> out(static_cast<std::size_t>(std::max(output_extent, 0)));
  for (int i = 0; i < output_extent; ++i) {
    const std::int64_t numerator =
        std::max<std::int64_t>(0, (2 * std::int64_t{i} + 1) * texels - output_extent);
    const std::int64_t texel = std::min(numerator / denominator, texels - 1);
    const std::int64_t next = std::min(texel + 1, texels - 1);
    Tap& tap = out[static_cast<std::size_t>(i)];
    tap.first = static_cast<int>(texel / prescale);
    tap.second = static_cast<int>(next / prescale);
    if (tap.first != tap.second) {
      const std::int64_t fraction = numerator - texel * denominator;
      tap.weight = static_cast<std::uint32_t>((fraction * 256 + denominator / 2) / denominator);
    }
    if (tap.weight == 0) tap.second = tap.first;
    if (tap.weight == 256) {
      tap.first = tap.second;
      tap.weight = 0;
    }
  }
  return out;
}

const std::uint32_t* SharpScaler::scaled_row(const std::uint32_t* frame_argb, int screen_row,
                                             int slot) {
  for (int s = 0; s < 2; ++s) {
    if (row_of_slot_[s] == screen_row) return row_pixels_[s].data();
  }
  std::vector<std::uint32_t>& row = row_pixels_[slot];
  const std::uint32_t* source = frame_argb + static_cast<std::ptrdiff_t>(screen_row) * kScreenWidth;
  // Every column is blended, a weight of 0 giving the first pixel exactly:
  // the columns that blend come too irregularly for a branch to be guessed.
  // The pixels are gathered first so that the blending runs in vector
  // instructions.
  for (std::size_t i = 0; i < column_first_.size(); ++i) {
    first_pixels_[i] = source[column_first_[i]];
    second_pixels_[i] = source[column_second_[i]];
  }
  blend_each(first_pixels_.data(), second_pixels_.data(), column_weight_.data(), row.data(),
             row.size());
  row_of_slot_[slot] = screen_row;
  return row.data();
}

void SharpScaler::scale(const FrameFit& fit, const std::uint32_t* frame_argb, std::uint32_t* out,
                        int out_pitch) {
  if (!(fit == fit_)) {
    fit_ = fit;
    const std::vector<Tap> columns = taps(fit.width, kScreenWidth, fit.prescale);
    rows_ = taps(fit.height, kScreenHeight, fit.prescale);
    column_first_.clear();
    column_second_.clear();
    column_weight_.clear();
    for (const Tap& tap : columns) {
      column_first_.push_back(tap.first);
      column_second_.push_back(tap.second);
      column_weight_.push_back(tap.weight);
    }
    for (auto* row : {&row_pixels_[0], &row_pixels_[1], &first_pixels_, &second_pixels_})
      row->assign(columns.size(), 0);
  }
  // The rows scaled across belong to the last frame.
  row_of_slot_[0] = row_of_slot_[1] = -1;
  const std::size_t width = column_first_.size();
  const std::size_t row_bytes = width * sizeof(std::uint32_t);
  for (std::size_t y = 0; y < rows_.size(); ++y) {
    const Tap& tap = rows_[y];
    std::uint32_t* target = out + static_cast<std::ptrdiff_t>(y) * out_pitch;
    // Rows go down the screen, so the slot not holding the first row is free.
    const int first_slot = row_of_slot_[1] == tap.first ? 1 : 0;
    const std::uint32_t* first = scaled_row(frame_argb, tap.first, first_slot);
    if (tap.weight == 0) {
      std::memcpy(target, first, row_bytes);
      continue;
    }
    const std::uint32_t* second = scaled_row(frame_argb, tap.second, 1 - first_slot);
    blend_rows(first, second, tap.weight, target, width);
  }
}

}  // namespace corvalet::platform::sdl
