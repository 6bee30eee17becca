// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the screen says, kept beside its pixels: every text drawn, each
// character with the cell it was drawn in, until something drawn later covers
// it. Read back as lines in reading order, for screen readers and the window
// title; the pixels never depend on it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvalet::platform {

// A rectangle of screen pixels, corners inclusive.
struct TextBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool holds(const TextBox& other) const {
    return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
  }
  friend bool operator==(const TextBox&, const TextBox&) = default;
};

struct TextLine {
  std::string text;  // UTF-8, no leading or trailing blanks
  TextBox box;       // the cells of its characters
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

class TextLayer {
 public:
  // Text in a bitmap font, drawn glyph pixels only: a blank (a space, or a
  // position with an empty glyph) leaves what is under its cell, any other
  // character takes the cell over. A full block
  // only takes it over: the program draws blocks to rub text out.
  void cells(int x, int y, int cell_width, int cell_height, std::string_view cp437, int colour);
  // Console output: a cell drawn whole, background and all.
  void console_cell(int x, int y, int cell_width, int cell_height, std::uint8_t character,
                    int colour);
  // Stroked text: thin lines over what is there, one piece for the whole text.
  void stroked(int x, int y, int width, int height, std::string_view cp437, int colour);
  // A fill or a picture: every character whose middle it covers is gone.
  void cover(const TextBox& area);
  // A flood fill: every character whose middle pixel it `reached` is gone,
  // but for those in the border colour, which the fill went round.
  template <typename Reached>
  void flood_filled(Reached reached, int border_colour) {
    drop_if([&](const Piece& piece) {
      return piece.colour != border_colour && reached(middle_x(piece), middle_y(piece));
    });
  }
  void clear();

  // Bumped by every change to the text, so a reader rebuilds lines only then.
  std::uint64_t generation() const { return generation_; }

  // Top to bottom, left to right: a row of cells splits at box-drawing
  // characters and where two pieces of text neither come from one draw nor
  // touch; a lone character and pieces of nothing but blanks and punctuation
  // are left out.
  std::vector<TextLine> lines() const;

 private:
  enum class Kind : std::uint8_t { Letter, Frame, Blank, Stroked };
  struct Piece {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t draw_right = 0;  // where the draw's last cell ends, blanks and all
    std::uint32_t draw = 0;       // which draw made it
    std::uint32_t stroke = 0;     // Stroked: its text in strokes_
    std::uint8_t character = 0;
    std::uint8_t colour = 0;
    Kind kind = Kind::Letter;
  };
  static int middle_x(const Piece& p) { return p.x + p.width / 2; }
  static int middle_y(const Piece& p) { return p.y + p.height / 2; }

  template <typename Drop>
  void drop_if(Drop drop) {
    const auto before = pieces_.size();
    std::erase_if(pieces_, drop);
    if (pieces_.size() != before) changed();
  }
  struct Draw {
    int right = 0;
    int colour = 0;
  };
  void add(int x, int y, int width, int height, std::uint8_t character, Kind kind, Draw draw);
  void changed();

  std::vector<Piece> pieces_;
  // The texts of stroked pieces; let go of when none refers to them any more.
  std::vector<std::string> strokes_;
  std::uint32_t draws_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace corvalet::platform
