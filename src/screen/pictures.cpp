// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/pictures.h"

#include "core/program.h"
#include "platform/put_image.h"

namespace corvalet::screen {

// Loads picture files and draws them, treating a failed load as nothing to draw, not as an error.
// The side picture is read each time it is drawn, but the card back is kept in the state's
// buffer2: Deck1 has to fill it before Deck or draw_card_back can show anything.
std::optional<std::vector<std::uint8_t>> load_picture(Program& p, const std::string& name) {
  if (name.empty()) return std::nullopt;
  auto data = p.pc.read_file(name, platform::kMaxPictureFileBytes);
  if (!data || data->empty()) return std::nullopt;
  return data;
}

void draw_picture(Program& p, const std::optional<std::vector<std::uint8_t>>& picture, int x,
                  int y) {
  if (picture) p.g().putimage(x, y, *picture);
}

void black_bar(Program& p, const Bar& bar) {
  p.g().setfillstyle(platform::FillPattern::Solid, 0);
  p.g().bar(bar.left, bar.top, bar.right, bar.bottom);
}

void picture_with_bar(Program& p, std::string_view name, int x, int y, const Bar& bar) {
  // Without a picture the bar is still drawn.
  draw_picture(p, load_picture(p, std::string(name)), x, y);
  black_bar(p, bar);
}

void Lady(Program& p) {
  picture_with_bar(p, "maidam.put", 7, 72, {.left = 5, .top = 372, .right = 188, .bottom = 374});
}

void Deck1(Program& p) {
  auto picture = load_picture(p, "card.put");
  // A failed load empties buffer2, so an earlier card back is not kept.
  p.state.buffer2 = picture ? std::move(*picture) : std::vector<std::uint8_t>{};
}

void draw_card_back(Program& p, int x, int y) {
  if (!p.state.buffer2.empty()) p.g().putimage(x, y, p.state.buffer2);
}

void Deck(Program& p) {
  draw_card_back(p, 380, 216);
  // Equal top and bottom give a line one pixel high, 68 wide.
  black_bar(p, {.left = 380, .top = 310, .right = 447, .bottom = 310});
}

}  // namespace corvalet::screen
