#include "screen/pictures.h"

#include "app/program.h"
#include "deck/card_catalogue.h"
#include "screen/put_image.h"

namespace corvalet::screen {
namespace {

using platform::FillPattern;

void black_bar(Program& p, int left, int top, int right, int bottom) {
  p.g().setfillstyle(FillPattern::Solid, 0);
  p.g().bar(left, top, right, bottom);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> LoadPicture(Program& p, const std::string& name) {
  if (name.empty()) return std::nullopt;
  auto data = p.pc.read_file(name, kMaxPictureFileBytes);
  if (!data || data->empty()) return std::nullopt;
  return data;
}

void DrawPicture(Program& p, const std::optional<std::vector<std::uint8_t>>& picture, int x,
                 int y) {
  if (picture) p.g().putimage(x, y, *picture);
}

void Lady(Program& p) {
  DrawPicture(p, LoadPicture(p, "maidam.put"), 7, 72);
  black_bar(p, 5, 372, 188, 374);
}

void Display4(Program& p) {
  // Only the low 16 bits of CardNo index the picture table.
  const auto index = static_cast<std::int16_t>(p.state.CardNo);
  DrawPicture(p, LoadPicture(p, std::string(deck::Scrnfile(index))), 7, 72);
  black_bar(p, 7, 405, 210, 407);
  p.g().setcolor(0);
}

void Deck1(Program& p) {
  auto picture = LoadPicture(p, "card.put");
  p.state.buffer2 = picture ? std::move(*picture) : std::vector<std::uint8_t>{};
}

void DrawCardBack(Program& p, int x, int y) {
  if (!p.state.buffer2.empty()) p.g().putimage(x, y, p.state.buffer2);
}

void Deck(Program& p) {
  DrawCardBack(p, 380, 216);
  black_bar(p, 380, 310, 447, 310);
}

}  // namespace corvalet::screen
