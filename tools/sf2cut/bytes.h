// SPDX-License-Identifier: GPL-2.0-or-later
// Bounds-checked reading of bytes that come from files on the system, and the
// error that refuses them. Every read names what it was reading, so a refusal
// says where the file is broken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace sf2cut {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Bytes {
 public:
  Bytes() = default;
  Bytes(std::span<const std::uint8_t> data, std::string what)
      : data_(data), what_(std::move(what)) {}

  std::size_t size() const { return data_.size(); }
  std::span<const std::uint8_t> span() const { return data_; }
  const std::string& what() const { return what_; }

  std::uint32_t le(std::size_t at, int width) const {
    need(at, static_cast<std::size_t>(width));
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
      value = (value << 8) | data_[at + static_cast<std::size_t>(i)];
    return value;
  }
  std::uint32_t be(std::size_t at, int width) const {
    need(at, static_cast<std::size_t>(width));
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | data_[at + static_cast<std::size_t>(i)];
    return value;
  }
  std::uint8_t byte(std::size_t at) const { return static_cast<std::uint8_t>(le(at, 1)); }

  // A four-character code such as "RIFF", unprintable bytes as '?'.
  std::string tag(std::size_t at) const {
    need(at, 4);
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto c = data_[at + i];
      tag += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return tag;
  }

  Bytes slice(std::size_t at, std::size_t length, std::string what) const {
    need(at, length);
    return Bytes(data_.subspan(at, length), std::move(what));
  }

 private:
  void need(std::size_t at, std::size_t count) const {
    if (at > data_.size() || data_.size() - at < count) {
      throw FormatError(what_ + " is truncated: " + std::to_string(count) + " bytes at offset " +
                        std::to_string(at) + " of its " + std::to_string(data_.size()));
    }
  }

  std::span<const std::uint8_t> data_;
  std::string what_;
};

}  // namespace sf2cut
