// SPDX-License-Identifier: GPL-2.0-or-later
// The rules the picture sources keep so that the 16 colours render clean:
// crisp edges, strokes a whole number of pixels wide, no see-through paint,
// and gradients only between colours that blend when dithered; and the clean
// pixels that come of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "picture/colour_map.h"
#include "picture/file_bytes.h"
#include "picture/stray_pixels.h"
#include "platform/files.h"
#include "platform/put_image.h"

namespace {

using namespace corvalet;

// Reads the SVG sources as text and the committed pictures as pixels, and holds both to limits.
// parse_tags flattens each SVG into tags in document order, and the stroke test rebuilds the
// nesting from their closing and self-closing flags. The pairs in neighbours.txt serve two tests:
// one allows gradients only between listed colours, the other shows that each listed pair dithers
// into its own two. The stray pixel count is pinned on small grids as well as applied to the deck.
const std::filesystem::path kSource = CORVALET_SOURCE_DIR;
const std::filesystem::path kArt = kSource / "data/art";

// A file that cannot be opened gives an empty string; the crisp edge test then fails for want of
// tags, and the dithering test for want of pairs.
std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> svg_sources() {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(kArt))
    if (entry.path().extension() == ".svg") out.push_back(entry.path());
  // Directory order is unspecified, so sorting makes failures come in the same order on every run.
  std::sort(out.begin(), out.end());
  return out;
}

// One tag of an SVG: enough XML for the files the art scripts write.
struct Tag {
  std::string name;
  bool closing = false;
  bool self_closing = false;
  std::map<std::string, std::string> attributes;

  std::optional<std::string> get(const std::string& key) const {
    const auto it = attributes.find(key);
    if (it == attributes.end()) return std::nullopt;
    return it->second;
  }
};

std::vector<Tag> parse_tags(const std::string& svg) {
  std::vector<Tag> tags;
  std::size_t at = 0;
  while ((at = svg.find('<', at)) != std::string::npos) {
    const std::size_t end = svg.find('>', at);
    if (end == std::string::npos) break;
    std::string body = svg.substr(at + 1, end - at - 1);
    at = end + 1;
    // Declarations, comments and doctypes draw nothing and have no closing tag, so keeping them
    // would upset the nesting count.
    if (body.empty() || body[0] == '?' || body[0] == '!') continue;
    Tag tag;
    if (body[0] == '/') {
      tag.closing = true;
      body.erase(0, 1);
    }
    // The slash goes before the name is cut out, or a tag without attributes such as <g/> would be
    // named "g/".
    if (!body.empty() && body.back() == '/') {
      tag.self_closing = true;
      body.pop_back();
    }
    std::size_t i = body.find_first_of(" \t\r\n");
    tag.name = body.substr(0, i);
    while (i != std::string::npos && i < body.size()) {
      const std::size_t key_start = body.find_first_not_of(" \t\r\n", i);
      if (key_start == std::string::npos) break;
      const std::size_t equals = body.find('=', key_start);
      // npos + 1 would wrap to 0 and pass for a valid position, so a missing equals sign is
      // carried through as npos.
      const std::size_t quote = equals == std::string::npos ? equals : equals + 1;
      if (quote == std::string::npos || quote >= body.size()) break;
      // The value ends at the same kind of quote that opened it, so the other kind may stand
      // inside.
      const std::size_t close = body.find(body[quote], quote + 1);
      if (close == std::string::npos) break;
      tag.attributes[body.substr(key_start, equals - key_start)] =
          body.substr(quote + 1, close - quote - 1);
      i = close + 1;
    }
    tags.push_back(std::move(tag));
  }
  return tags;
}

// How much a transform attribute enlarges lengths: the root of its area factor.
double transform_scale(const std::string& transform) {
  double scale = 1.0;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = transform.find('(', at);
    if (open == std::string::npos) break;
    const std::size_t close = transform.find(')', open);
    // The length counts from at, so when spaces are skipped the name may take in the bracket, as
    // "scale(" in "translate(1) scale(2)". That is why the names below are searched for and not
    // compared whole.
    const std::string name = transform.substr(transform.find_first_not_of(' ', at), open - at);
    std::string args = transform.substr(open + 1, close - open - 1);
    for (char& c : args)
      if (c == ',') c = ' ';
    std::istringstream in(args);
    std::vector<double> values;
    for (double v = 0; in >> v;) values.push_back(v);
    // One value scales both axes. With two, the root of their product is used: scale(2 8) enlarges
    // areas 16 times and so counts as 4.
    if (name.find("scale") != std::string::npos && !values.empty())
      scale *= std::sqrt(std::abs(values[0] * (values.size() > 1 ? values[1] : values[0])));
    // The determinant is the area factor, and rotation does not change it: matrix(0 3 -3 0 0 0)
    // turns and enlarges, its determinant is 9 and the scale 3.
    if (name.find("matrix") != std::string::npos && values.size() == 6)
      scale *= std::sqrt(std::abs(values[0] * values[3] - values[1] * values[2]));
    at = close + 1;
  }
  return scale;
}

// The program's colours as the art scripts and data/art/neighbours.txt name them.
const std::map<std::string, std::string> kColourByName = {
    {"black", "#000000"}, {"blue", "#0000aa"},   {"red", "#aa0000"},   {"orange", "#ffaa55"},
    {"green", "#00aa00"}, {"lgreen", "#55ff55"}, {"brown", "#aa5500"}, {"yellow", "#ffff55"},
    {"dgrey", "#555555"}, {"lblue", "#5555ff"},  {"cyan", "#00aaaa"},  {"lcyan", "#55ffff"},
    {"lgrey", "#aaaaaa"}, {"white", "#ffffff"}};

using Pair = std::pair<std::string, std::string>;  // two colours as #rrggbb, in order

// A gradient may run either way between two colours, so both the list and the lookup go through
// here: white to light grey and light grey to white give the same pair.
Pair ordered(std::string a, std::string b) {
  if (b < a) std::swap(a, b);
  return {a, b};
}

std::vector<Pair> neighbour_pairs() {
  std::vector<Pair> pairs;
  std::istringstream listing(read_text(kArt / "neighbours.txt"));
  for (std::string row; std::getline(listing, row);) {
    // Colours are listed by name, so a # can only begin a remark. Without one, find gives npos and
    // the whole row stays.
    row = row.substr(0, row.find('#'));
    std::istringstream words(row);
    std::string a;
    std::string b;
    if (!(words >> a)) continue;
    EXPECT_TRUE(words >> b) << "a line of one colour: " << row;
    EXPECT_TRUE(kColourByName.count(a) && kColourByName.count(b)) << "unknown colour: " << row;
    // EXPECT_TRUE lets the loop go on after a failure, so the names are tested again before at(),
    // which throws on an unknown one.
    if (kColourByName.count(a) && kColourByName.count(b))
      pairs.push_back(ordered(kColourByName.at(a), kColourByName.at(b)));
  }
  return pairs;
}

TEST(PictureSources, DrawCrispEdgesAndNothingSeeThrough) {
  for (const auto& path : svg_sources()) {
    SCOPED_TRACE(path.filename().string());
    const auto tags = parse_tags(read_text(path));
    ASSERT_FALSE(tags.empty());
    ASSERT_EQ(tags.front().name, "svg");
    // The root must state both settings, since its children inherit them. A missing attribute is
    // an empty optional and fails the comparison; further down, a tag may leave them out but not
    // change them.
    EXPECT_EQ(tags.front().get("shape-rendering"), "crispEdges");
    EXPECT_EQ(tags.front().get("text-rendering"), "optimizeSpeed");
    for (const Tag& tag : tags) {
      // Anything drawn smooth or half see-through blends into colours the
      // deck does not have, which the dithering scatters as speckle.
      EXPECT_EQ(tag.get("shape-rendering").value_or("crispEdges"), "crispEdges");
      EXPECT_EQ(tag.get("text-rendering").value_or("optimizeSpeed"), "optimizeSpeed");
      for (const char* blend : {"opacity", "fill-opacity", "stroke-opacity", "stop-opacity"})
        EXPECT_FALSE(tag.get(blend).has_value()) << "<" << tag.name << "> has " << blend;
      // A style could set any of the properties above where the attribute checks do not look.
      EXPECT_FALSE(tag.get("style").has_value()) << "<" << tag.name << "> has a style";
    }
  }
}

TEST(PictureSources, DrawEveryStrokeAWholeNumberOfPixelsWide) {
  for (const auto& path : svg_sources()) {
    SCOPED_TRACE(path.filename().string());
    // One entry for each open element, holding the product of all scales down to it. An opening
    // tag pushes, a closing tag pops, and a self-closing tag does neither; the 1.0 at the bottom
    // stays, so back() is always valid.
    std::vector<double> scales = {1.0};
    for (const Tag& tag : parse_tags(read_text(path))) {
      if (tag.closing) {
        if (scales.size() > 1) scales.pop_back();
        continue;
      }
      const double scale = scales.back() * transform_scale(tag.get("transform").value_or(""));
      const auto stroke = tag.get("stroke");
      if (stroke && *stroke != "none") {
        // The width defaults to 1, as in SVG, and is measured after scaling: 0.5 inside a group
        // with scale(4) comes to 2 pixels.
        const double pixels = std::stod(tag.get("stroke-width").value_or("1")) * scale;
        // The lower bound is needed beside the rounding check, because a width of 0.005 is also
        // close to a whole number, zero.
        EXPECT_GE(pixels, 1.0 - 1e-3) << "<" << tag.name << "> stroke " << pixels << " px";
        EXPECT_NEAR(pixels, std::round(pixels), 1e-2)
            << "<" << tag.name << "> stroke " << pixels << " px";
      }
      if (!tag.self_closing) scales.push_back(scale);
    }
  }
}

TEST(PictureSources, RunGradientsOnlyBetweenNeighbouringColours) {
  const auto listed = neighbour_pairs();
  const std::set<Pair> neighbours(listed.begin(), listed.end());
  int gradients = 0;
  for (const auto& path : svg_sources()) {
    SCOPED_TRACE(path.filename().string());
    std::optional<std::string> previous;
    for (const Tag& tag : parse_tags(read_text(path))) {
      if (tag.name == "linearGradient" || tag.name == "radialGradient") {
        // Opening and closing tags both forget the last colour, so the final stop of one gradient
        // is never paired with the first stop of the next.
        previous.reset();
        gradients += tag.closing ? 0 : 1;
      }
      if (tag.name != "stop") continue;
      // Colours are compared as text, so stops of different colours must be written in the
      // lower-case #rrggbb form of kColourByName. A stop without a colour becomes "?", which no
      // listed pair contains.
      const std::string colour = tag.get("stop-color").value_or("?");
      if (previous && *previous != colour) {
        EXPECT_TRUE(neighbours.count(ordered(*previous, colour)))
            << "a gradient from " << *previous << " to " << colour;
      }
      previous = colour;
    }
  }
  // Without this, a parser that found no stops would let the test pass with nothing checked.
  EXPECT_GT(gradients, 0) << "no gradient found: the SVGs are not read as expected";
}

TEST(NeighbouringColours, EachPairDithersIntoItsOwnTwoColoursOnly) {
  // A gradient strip from one to the other, through the pictures' own colour
  // mapping: nothing but the two ends may come out of it.
  const auto pairs = neighbour_pairs();
  ASSERT_FALSE(pairs.empty());
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(a + " to " + b);
    // Takes one channel out of #rrggbb: for "#ffaa55" and channel 1 it reads the two digits at
    // offset 3, "aa", which is 170.
    const auto level = [](const std::string& hex, int channel) {
      return std::stoi(hex.substr(1 + 2 * channel, 2), nullptr, 16);
    };
    constexpr int kWidth = 40;
    constexpr int kHeight = 120;
    picture::RgbaImage strip{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        for (int channel = 0; channel < 3; ++channel) {
          // Dividing by kHeight - 1 makes row 0 exactly the first colour and row 119 exactly the
          // second.
          const double t = static_cast<double>(y) / (kHeight - 1);
          strip.rgba.push_back(static_cast<std::uint8_t>(
              std::lround(level(a, channel) + (level(b, channel) - level(a, channel)) * t)));
        }
        strip.rgba.push_back(255);
      }
    }
    const auto mapped = picture::map_to_program_colours(strip, picture::Dither::FloydSteinberg);
    // The ends are looked up through the same palette as the mapped strip, so the indices can be
    // compared directly.
    const int ends[2] = {picture::nearest_colour(level(a, 0), level(a, 1), level(a, 2)),
                         picture::nearest_colour(level(b, 0), level(b, 1), level(b, 2))};
    int others = 0;
    for (const std::uint8_t index : mapped.indices) others += index != ends[0] && index != ends[1];
    // One pixel in a hundred is tolerated: 48 of the 4800.
    EXPECT_LE(others, kWidth * kHeight / 100);
  }
}

TEST(StrayPixels, CountPixelsWithNoNeighbourOfTheirOwnColour) {
  struct Case {
    const char* what;
    int width;
    int height;
    std::vector<std::uint8_t> indices;
    std::size_t stray;
  };
  // Indices run row by row. The checkerboard's rows are 1 2 1 2 and 2 1 2 1, where each pixel
  // meets its own colour only diagonally, yet none is stray. A lone pixel has no neighbour at all
  // and counts as one.
  const std::vector<Case> cases = {
      {"a flat picture", 3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
      {"one odd pixel in the middle", 3, 3, {1, 1, 1, 1, 2, 1, 1, 1, 1}, 1},
      {"a checkerboard: a corner touch is a neighbour", 4, 2, {1, 2, 1, 2, 2, 1, 2, 1}, 0},
      {"stripes one pixel wide", 3, 3, {1, 2, 3, 1, 2, 3, 1, 2, 3}, 0},
      {"an odd pixel in a corner", 3, 2, {4, 1, 1, 1, 1, 1}, 1},
      {"a pair of odd pixels touching at a corner", 3, 3, {1, 1, 5, 1, 5, 1, 1, 1, 1}, 0},
      {"a lone pixel", 1, 1, {7}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto count = picture::count_stray_pixels(c.width, c.height, c.indices);
    EXPECT_EQ(count.pixels, c.indices.size());
    EXPECT_EQ(count.stray, c.stray);
  }
}

TEST(CommittedPictures, HaveFewStrayPixels) {
  // Anti-aliased edges through the dithering leave some 7 % of the deck's
  // pixels alone in their colour; crisp edges and clean gradients about 2.5 %.
  picture::StrayCount deck;
  for (int n = 1; n <= 44; ++n) {
    const std::string name = "s" + std::to_string(n) + ".put";
    SCOPED_TRACE(name);
    const auto bytes = platform::read_whole_file((kSource / "data/pictures" / name).string(),
                                                 picture::kToolMaxInputBytes);
    // A picture that cannot be read or decoded ends the test here, so the deck's share is never
    // judged from part of the set.
    ASSERT_TRUE(bytes.has_value());
    const auto decoded = platform::decode_put(*bytes);
    ASSERT_TRUE(decoded.has_value());
    const auto count =
        picture::count_stray_pixels(decoded->width, decoded->height, decoded->indices);
    // A single picture may come close to 6 %, but the deck as a whole must stay below 3.5 %, which
    // leaves room for a busy picture and not for a general rise.
    EXPECT_LT(count.share(), 0.06);
    deck += count;
  }
  EXPECT_LT(deck.share(), 0.035);
}

}  // namespace
