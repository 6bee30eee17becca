// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/text_layer.h"

#include <algorithm>
#include <cctype>

#include "platform/cp437.h"
#include "platform/surface.h"
#include "platform/utf8.h"

namespace corvalet::platform {
namespace {

constexpr std::uint8_t kFullBlock = 0xDB;
// Stroked texts kept before the ones nothing shows any more are let go of.
constexpr std::size_t kStrokesKept = 64;

// Positions whose glyph is empty: they draw nothing, as a space does.
constexpr bool is_blank(std::uint8_t c) {
  return c == 0x00 || c == ' ' || c == 0xFF;
}

// Shades, box lines and blocks: the frames of the menu bars and the chart.
constexpr bool is_frame(std::uint8_t c) {
  return c >= 0xB0 && c <= 0xDF;
}

constexpr bool on_screen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// Something a reader would read: more than one character (a letter alone
// labels a face-down card, and the bar names every position), and not only
// blanks and ASCII punctuation (the row of underscores across a picture).
bool worth_reading(std::string_view utf8) {
  const auto first_byte = [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; };
  if (std::count_if(utf8.begin(), utf8.end(), first_byte) < 2) return false;
  return std::any_of(utf8.begin(), utf8.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c >= 0x80 || std::isalnum(c) != 0;
  });
}

void trim_blanks(std::string& text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
}

// The stroked font draws printable ASCII only; anything else is a blank.
void append_stroked(std::string& out, std::string_view text) {
  for (const char ch : text) out.push_back(ch >= ' ' && ch <= '~' ? ch : ' ');
}

}  // namespace

void TextLayer::changed() {
  ++generation_;
}

void TextLayer::add(int x, int y, int width, int height, std::uint8_t character, Kind kind,
                    Draw draw) {
  pieces_.push_back(Piece{.x = static_cast<std::int16_t>(x),
                          .y = static_cast<std::int16_t>(y),
                          .width = static_cast<std::int16_t>(width),
                          .height = static_cast<std::int16_t>(height),
                          .draw_right = static_cast<std::int16_t>(draw.right),
                          .draw = draws_,
                          .character = character,
                          .colour = static_cast<std::uint8_t>(draw.colour & 15),
                          .kind = kind});
  changed();
}

void TextLayer::cells(int x, int y, int cell_width, int cell_height, std::string_view cp437,
                      int colour) {
  if (cp437.empty() || cell_width <= 0 || cell_height <= 0) return;
  if (cell_width > kScreenWidth || cell_height > kScreenHeight) return;
  ++draws_;
  const long long right = x + static_cast<long long>(cell_width) * cp437.size();
  const Draw draw{static_cast<int>(std::min<long long>(right, kScreenWidth)) - 1, colour};
  drop_if([&](const Piece& piece) {
    const int mx = middle_x(piece);
    const int my = middle_y(piece);
    if (my < y || my >= y + cell_height || mx < x || mx >= right) return false;
    return !is_blank(
        static_cast<std::uint8_t>(cp437[static_cast<std::size_t>((mx - x) / cell_width)]));
  });
  int cx = x;
  for (const char ch : cp437) {
    const auto c = static_cast<std::uint8_t>(ch);
    if (!is_blank(c) && c != kFullBlock && on_screen(cx + cell_width / 2, y + cell_height / 2))
      add(cx, y, cell_width, cell_height, c, is_frame(c) ? Kind::Frame : Kind::Letter, draw);
    cx += cell_width;
  }
}

void TextLayer::console_cell(int x, int y, int cell_width, int cell_height, std::uint8_t character,
                             int colour) {
  ++draws_;
  cover({x, y, x + cell_width - 1, y + cell_height - 1});
  if (character == kFullBlock) return;
  const Kind kind = is_blank(character)   ? Kind::Blank
                    : is_frame(character) ? Kind::Frame
                                          : Kind::Letter;
  add(x, y, cell_width, cell_height, character, kind, {x + cell_width - 1, colour});
}

void TextLayer::stroked(int x, int y, int width, int height, std::string_view cp437, int colour) {
  // The part of it on the screen is what shows.
  const long long left = std::max<long long>(x, 0);
  const long long top = std::max<long long>(y, 0);
  const long long right = std::min<long long>(static_cast<long long>(x) + width, kScreenWidth);
  const long long bottom = std::min<long long>(static_cast<long long>(y) + height, kScreenHeight);
  if (right <= left || bottom <= top) return;
  x = static_cast<int>(left);
  y = static_cast<int>(top);
  width = static_cast<int>(right - left);
  height = static_cast<int>(bottom - top);
  ++draws_;
  if (strokes_.size() >= kStrokesKept) {
    // Only the texts still on the screen stay, renumbered.
    std::vector<std::string> kept;
    for (Piece& piece : pieces_) {
      if (piece.kind != Kind::Stroked) continue;
      kept.push_back(std::move(strokes_[piece.stroke]));
      piece.stroke = static_cast<std::uint32_t>(kept.size() - 1);
    }
    strokes_ = std::move(kept);
  }
  strokes_.emplace_back(cp437);
  add(x, y, width, height, 0, Kind::Stroked, {x + width - 1, colour});
  pieces_.back().stroke = static_cast<std::uint32_t>(strokes_.size() - 1);
}

void TextLayer::cover(const TextBox& area) {
  drop_if([&](const Piece& piece) {
    const int mx = middle_x(piece);
    const int my = middle_y(piece);
    return mx >= area.left && mx <= area.right && my >= area.top && my <= area.bottom;
  });
}

void TextLayer::clear() {
  if (pieces_.empty() && strokes_.empty()) return;
  pieces_.clear();
  strokes_.clear();
  changed();
}

std::vector<TextLine> TextLayer::lines() const {
  std::vector<const Piece*> order;
  order.reserve(pieces_.size());
  for (const Piece& piece : pieces_) order.push_back(&piece);
  // Rows by their top, cells of one height together, then left to right.
  std::sort(order.begin(), order.end(), [](const Piece* a, const Piece* b) {
    if (a->y != b->y) return a->y < b->y;
    if (a->height != b->height) return a->height < b->height;
    return a->x < b->x;
  });

  std::vector<TextLine> lines;
  TextLine line;
  bool boxed = false;  // a character other than a blank is in the line
  const Piece* last = nullptr;
  const auto close = [&] {
    trim_blanks(line.text);
    if (boxed && worth_reading(line.text)) lines.push_back(std::move(line));
    line = TextLine{};
    boxed = false;
    last = nullptr;
  };
  for (const Piece* piece : order) {
    const bool same_row = last && piece->y == last->y && piece->height == last->height;
    if (!same_row) close();
    if (piece->kind == Kind::Frame) {
      close();
      continue;
    }
    if (last) {
      const int cell = last->kind == Kind::Stroked ? 8 : last->width;
      // A draw's trailing blanks are its own: what comes right after them
      // continues it.
      const bool touching = piece->x - (last->draw_right + 1) < cell / 2;
      const int gap = piece->x - (last->x + last->width);
      if (piece->draw != last->draw && !touching) {
        close();
      } else if (gap > 0) {
        line.text.append(static_cast<std::size_t>((gap + cell / 2) / cell), ' ');
      }
    }
    const TextBox box{piece->x, piece->y, piece->x + piece->width - 1,
                      piece->y + piece->height - 1};
    if (piece->kind != Kind::Blank) {
      line.box = boxed ? TextBox{std::min(line.box.left, box.left), std::min(line.box.top, box.top),
                                 std::max(line.box.right, box.right),
                                 std::max(line.box.bottom, box.bottom)}
                       : box;
      boxed = true;
    }
    switch (piece->kind) {
      case Kind::Letter:
        append_utf8(line.text, unicode_from_cp437(piece->character));
        break;
      case Kind::Blank:
        line.text.push_back(' ');
        break;
      case Kind::Stroked:
        append_stroked(line.text, strokes_[piece->stroke]);
        break;
      case Kind::Frame:
        break;
    }
    last = piece;
  }
  close();
  return lines;
}

}  // namespace corvalet::platform
