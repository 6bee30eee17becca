// SPDX-License-Identifier: GPL-2.0-or-later
// Format rules of the card catalogue, checked over all 44 cards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "deck/card_record.h"

namespace corvalet::deck {
namespace {

// Checks the text of the card catalogue by its form: the panel strings of a card, the print
// strings stored apart from them, and how the two relate. The helpers strip a stored line down to
// its bare name, subtitle or phrases. The EveryCard tests run once for each card number and hold
// that card to the lengths, indents, letter case and line ends set out in the constants and
// helpers. The CardCatalogue tests look mostly across the deck, for agreement between panel and
// print, one spelling, compounds written one way, and words or phrases that come twice.
constexpr std::size_t kMaxTitle = 19;
constexpr std::size_t kMaxSubtitle = 25;
constexpr std::size_t kMaxPhrase = 37;
constexpr std::size_t kLabelColumn = 13;
// A panel line is a label of 13 characters and a phrase of at most 37, and 13 + 37 = 50; the three
// limits move together.
constexpr std::size_t kMaxPanelLine = 50;
constexpr std::size_t kMaxPrintLine = 77;
// The newline comes before the carriage return in both line ends, which is why line_body can cut
// either form at its first newline.
constexpr std::string_view kLineEnd = "\n\r";
constexpr std::string_view kBlankLineEnd = "\n\n\r";

// The two exceptions go by number, so a third card without a subtitle fails until it is added
// here.
bool has_subtitle(int n) {
  return n != 22 && n != 33;
}
// The width of the card number and the two spaces after it, 1 + 2 up to card 9 and 2 + 2 from card
// 10, which sets the subtitle under the name.
std::size_t panel_indent(int n) {
  return n <= 9 ? 3 : 4;
}
// printed_subtitle cuts this many characters off unseen, so a value too large would eat into the
// text.
std::size_t print_indent(int n) {
  return n <= 9 ? 16 : 17;
}

// The ctype functions are undefined for a negative char, so each character goes in as unsigned
// char, here and in has_upper and to_upper.
bool has_lower(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::islower(c); });
}
bool has_upper(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c); });
}
bool printable(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}
std::string to_upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}
// The size test has to come first: with an s shorter than end the subtraction would wrap around
// and substr would throw.
bool ends_with(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}
// The text of a print line before its line end ("\n\r" or "\n\n\r").
std::string_view line_body(std::string_view line) {
  return line.substr(0, line.find('\n'));
}
// Gives views into s, so the text behind s has to outlive them. Empty pieces are kept and there is
// at least one piece: "A, , B" split at ", " gives A, an empty piece and B, which lets the callers
// see a doubled separator.
std::vector<std::string_view> split(std::string_view s, std::string_view sep) {
  std::vector<std::string_view> parts;
  for (std::size_t pos; (pos = s.find(sep)) != std::string_view::npos;) {
    parts.push_back(s.substr(0, pos));
    s.remove_prefix(pos + sep.size());
  }
  parts.push_back(s);
  return parts;
}
std::vector<std::string_view> words_of(std::string_view s) {
  std::vector<std::string_view> words;
  for (std::string_view w : split(s, " "))
    if (!w.empty()) words.push_back(w);
  return words;
}

// The panel name: the title after its number and two spaces.
std::string_view panel_name(const CardRecord& card) {
  // In a title such as "8  Name" the two spaces are found at 1 and the name starts at 3.
  // TitleIsNumberTwoSpacesMixedCaseName checks that the spaces are there.
  std::string_view title = card.title;
  return title.substr(title.find("  ") + 2);
}
// The print name: between "Card Number n - " and its trailing blank.
std::string_view printed_name(const CardRecord& card) {
  std::string_view body = line_body(card.print_name);
  std::string prefix = "Card Number " + std::to_string(card.number) + " - ";
  // The min keeps the cut within a line shorter than its prefix, where remove_prefix would be
  // undefined. The prefix is cut by length alone; PrintNameLine checks its text.
  body.remove_prefix(std::min(prefix.size(), body.size()));
  if (!body.empty()) body.remove_suffix(1);
  return body;
}
std::string_view printed_subtitle(const CardRecord& card) {
  std::string_view body = line_body(card.print_subtitle);
  body.remove_prefix(std::min(print_indent(card.number), body.size()));
  if (!body.empty()) body.remove_suffix(1);
  return body;
}

// The five phrases of a print line pair, without label, separators and ends.
std::vector<std::string_view> printed_phrases(const std::array<std::string_view, 2>& lines,
                                              std::string_view label) {
  std::string_view first = line_body(lines[0]);
  std::string_view second = line_body(lines[1]);
  first.remove_prefix(std::min(label.size(), first.size()));
  if (first.size() >= 2) first.remove_suffix(2);  // ", "
  if (!second.empty()) second.remove_suffix(1);   // " "
  // The first line of card 8 gives FREEDOM, KNOWLEDGE and CHANGED BELIEFS, the second line the
  // other two. Had the closing separator stayed on, this split would add an empty phrase.
  std::vector<std::string_view> phrases = split(first, ", ");
  for (std::string_view p : split(second, ", ")) phrases.push_back(p);
  return phrases;
}

// The parameter is the card's number, counted from 1, while the catalogue is indexed from 0; so
// card 8 is read from index 7.
class EveryCard : public ::testing::TestWithParam<int> {
 protected:
  const CardRecord& card() const { return kCardCatalogue[GetParam() - 1]; }
  int n() const { return GetParam(); }
};

TEST_P(EveryCard, NumberAndPicture) {
  EXPECT_EQ(card().number, n());
  EXPECT_EQ(card().picture, "s" + std::to_string(n()) + ".put");
}

TEST_P(EveryCard, TitleIsNumberTwoSpacesMixedCaseName) {
  std::string_view title = card().title;
  std::string prefix = std::to_string(n()) + "  ";
  EXPECT_LE(title.size(), kMaxTitle) << title;
  // Has to end the test when it fails, because the substr below counts on a title at least as long
  // as the prefix.
  ASSERT_TRUE(title.starts_with(prefix)) << title;
  std::string_view name = title.substr(prefix.size());
  ASSERT_FALSE(name.empty());
  EXPECT_NE(name.front(), ' ') << title;
  EXPECT_NE(name.back(), ' ') << title;
  EXPECT_TRUE(has_upper(name) && has_lower(name)) << title;
  EXPECT_TRUE(printable(title)) << title;
}

TEST_P(EveryCard, SubtitleIndentLengthAndAbsence) {
  std::string_view sub = card().subtitle;
  if (!has_subtitle(n())) {
    EXPECT_TRUE(sub.empty()) << sub;
    return;
  }
  std::size_t indent = panel_indent(n());
  EXPECT_LE(sub.size(), kMaxSubtitle) << sub;
  ASSERT_GT(sub.size(), indent) << sub;
  EXPECT_EQ(sub.find_first_not_of(' '), indent) << "'" << sub << "'";
  EXPECT_NE(sub.back(), ' ') << sub;
  std::string_view text = sub.substr(indent);
  EXPECT_TRUE(has_upper(text) && has_lower(text)) << sub;
  EXPECT_TRUE(printable(sub)) << sub;
}

void check_phrases(const std::array<std::string_view, kPhrases>& phrases, int n) {
  for (std::string_view p : phrases) {
    SCOPED_TRACE("card " + std::to_string(n) + " phrase '" + std::string(p) + "'");
    EXPECT_FALSE(p.empty());
    EXPECT_LE(p.size(), kMaxPhrase);
    EXPECT_LE(kLabelColumn + p.size(), kMaxPanelLine);
    EXPECT_FALSE(has_lower(p));
    EXPECT_TRUE(has_upper(p));
    EXPECT_TRUE(printable(p));
    EXPECT_EQ(p.find(','), std::string_view::npos);  // the print lines use ", " between phrases
    if (!p.empty()) {
      EXPECT_NE(p.front(), ' ');
      EXPECT_NE(p.back(), ' ');
    }
  }
}

TEST_P(EveryCard, PanelPhrasesUpperCaseAndShort) {
  check_phrases(card().attributes, n());
  check_phrases(card().challenges, n());
}

// Card 1 alone has CHALLENGES on the panel; the others have CHALLANGES, and so do the print lines
// of every card, card 1 included. Either spelling fills the 13 columns with its colon and two
// spaces.
TEST_P(EveryCard, ChallengeLabel) {
  EXPECT_EQ(card().challenge_label.size(), kLabelColumn);
  EXPECT_EQ(card().challenge_label, n() == 1 ? "CHALLENGES:  " : "CHALLANGES:  ");
}

TEST_P(EveryCard, PrintNameLine) {
  std::string_view line = card().print_name;
  std::string prefix = "Card Number " + std::to_string(n()) + " - ";
  ASSERT_TRUE(line.starts_with(prefix)) << line;
  // On a card without a subtitle the name line is the last of its heading, so it carries the blank
  // line that the subtitle line brings on the other cards.
  std::string_view end = has_subtitle(n()) ? " \n\r" : " \n\n\r";
  ASSERT_TRUE(ends_with(line, end)) << line;
  // The space at the front of end is already counted in line_body, hence the 1: with the shorter
  // ending, two characters may follow the body. An earlier newline would shorten the body and
  // break the sum.
  EXPECT_EQ(line.size(), line_body(line).size() + end.size() - 1);  // nothing after the line end
  std::string_view name = printed_name(card());
  ASSERT_FALSE(name.empty());
  EXPECT_NE(name.back(), ' ');
  EXPECT_FALSE(has_lower(name)) << line;
  EXPECT_TRUE(printable(line_body(line)));
  EXPECT_LE(line_body(line).size(), kMaxPrintLine);
}

TEST_P(EveryCard, PrintSubtitleLine) {
  std::string_view line = card().print_subtitle;
  if (!has_subtitle(n())) {
    EXPECT_TRUE(line.empty()) << line;
    return;
  }
  ASSERT_TRUE(ends_with(line, " \n\n\r")) << line;
  EXPECT_EQ(line.size(), line_body(line).size() + kBlankLineEnd.size());
  EXPECT_EQ(line_body(line).find_first_not_of(' '), print_indent(n())) << line;
  std::string_view text = printed_subtitle(card());
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), ' ');
  EXPECT_FALSE(has_lower(text)) << line;
  EXPECT_TRUE(has_upper(text)) << line;
  EXPECT_TRUE(printable(line_body(line)));
  EXPECT_LE(line_body(line).size(), kMaxPrintLine);
}

// The five phrases run over two lines: the first ends in a comma because the list goes on, the
// second in a blank line. Where the break falls is left open, as only the total is counted.
void check_print_pair(const std::array<std::string_view, 2>& lines, std::string_view label, int n) {
  SCOPED_TRACE("card " + std::to_string(n) + " " + std::string(label));
  EXPECT_TRUE(lines[0].starts_with(label)) << lines[0];
  ASSERT_TRUE(ends_with(lines[0], ", \n\r")) << lines[0];
  ASSERT_TRUE(ends_with(lines[1], " \n\n\r")) << lines[1];
  EXPECT_EQ(lines[0].size(), line_body(lines[0]).size() + kLineEnd.size());
  EXPECT_EQ(lines[1].size(), line_body(lines[1]).size() + kBlankLineEnd.size());
  // The ending asked for above would also match a line that closes with a comma, so that case is
  // shut out here.
  EXPECT_FALSE(ends_with(lines[1], ", \n\n\r")) << lines[1];
  for (std::string_view line : lines) {
    EXPECT_LE(line_body(line).size(), kMaxPrintLine) << line;
    EXPECT_TRUE(printable(line_body(line))) << line;
    EXPECT_FALSE(has_lower(line)) << line;
  }
  std::vector<std::string_view> phrases = printed_phrases(lines, label);
  ASSERT_EQ(phrases.size(), static_cast<std::size_t>(kPhrases));
  for (std::string_view p : phrases) {
    EXPECT_FALSE(p.empty());
    if (!p.empty()) {
      EXPECT_NE(p.front(), ' ') << "'" << p << "'";
      EXPECT_NE(p.back(), ' ') << "'" << p << "'";
    }
  }
}

TEST_P(EveryCard, PrintAttributeLines) {
  check_print_pair(card().print_attributes, "ATTRIBUTES: ", n());
}

TEST_P(EveryCard, PrintChallengeLinesAllSpelledChallanges) {
  check_print_pair(card().print_challenges, "CHALLANGES: ", n());
}

INSTANTIATE_TEST_SUITE_P(AllCards, EveryCard, ::testing::Range(1, kCards + 1),
                         [](const auto& param_info) {
                           return "Card" + std::to_string(param_info.param);
                         });

// Ties the layout down with literal text. The tests over all cards would accept the line break
// after another phrase; here it has to come after the third.
TEST(CardCatalogue, WorkedExampleCard8) {
  const CardRecord& card = kCardCatalogue[7];
  const std::array<std::string_view, kPhrases> expected = {
      "FREEDOM", "KNOWLEDGE", "CHANGED BELIEFS", "CHANGED FOCAL POINTS", "SPIRITUAL UNDERSTANDING"};
  EXPECT_EQ(card.attributes, expected);
  EXPECT_EQ(card.print_attributes[0], "ATTRIBUTES: FREEDOM, KNOWLEDGE, CHANGED BELIEFS, \n\r");
  EXPECT_EQ(card.print_attributes[1], "CHANGED FOCAL POINTS, SPIRITUAL UNDERSTANDING \n\n\r");
}

// Uses literal widths, so a wrong turning point in panel_indent or print_indent shows even if the
// catalogue agrees with it.
TEST(CardCatalogue, IndentsChangeBetweenCards9And10) {
  const CardRecord& nine = kCardCatalogue[8];
  const CardRecord& ten = kCardCatalogue[9];
  EXPECT_TRUE(nine.subtitle.starts_with("   ") && nine.subtitle[3] != ' ');
  EXPECT_TRUE(ten.subtitle.starts_with("    ") && ten.subtitle[4] != ' ');
  EXPECT_EQ(nine.print_subtitle.find_first_not_of(' '), 16u);
  EXPECT_EQ(ten.print_subtitle.find_first_not_of(' '), 17u);
  // Both subtitles start under the name: the name line is "Card Number n - " wide.
  EXPECT_EQ(std::string_view("Card Number 9 - ").size(), 16u);
  EXPECT_EQ(std::string_view("Card Number 10 - ").size(), 17u);
}

TEST(CardCatalogue, CardsWithoutSubtitle) {
  for (int n : {22, 33}) {
    const CardRecord& card = kCardCatalogue[n - 1];
    EXPECT_TRUE(card.subtitle.empty()) << n;
    EXPECT_TRUE(card.print_subtitle.empty()) << n;
    EXPECT_TRUE(ends_with(card.print_name, " \n\n\r")) << n;
  }
}

// The print forms are stored apart from the panel forms: the print name
// differs from the panel name on exactly one card, the print subtitle from the
// panel subtitle on exactly one other card and then in one word only.
TEST(CardCatalogue, PrintNamesAndSubtitlesFollowThePanel) {
  int names_differ = 0;
  int subtitles_differ = 0;
  int name_card = 0;
  int subtitle_card = 0;
  for (const CardRecord& card : kCardCatalogue) {
    if (printed_name(card) != to_upper(panel_name(card))) {
      ++names_differ;
      name_card = card.number;
    }
    if (!has_subtitle(card.number)) continue;
    std::string panel = to_upper(card.subtitle.substr(panel_indent(card.number)));
    std::string_view print = printed_subtitle(card);
    if (print == panel) continue;
    ++subtitles_differ;
    subtitle_card = card.number;
    std::vector<std::string_view> a = words_of(panel), b = words_of(print);
    // With equal counts the loop below can set word against word by index without leaving either
    // list.
    ASSERT_EQ(a.size(), b.size()) << card.number;
    int words_differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) words_differ += a[i] != b[i];
    EXPECT_EQ(words_differ, 1) << card.number;
  }
  EXPECT_EQ(names_differ, 1);
  EXPECT_EQ(subtitles_differ, 1);
  EXPECT_NE(name_card, subtitle_card);
}

TEST(CardCatalogue, PrintPhrasesDifferFromPanelOnMostCards) {
  int differ = 0;
  for (const CardRecord& card : kCardCatalogue) {
    std::vector<std::string_view> attributes =
        printed_phrases(card.print_attributes, "ATTRIBUTES: ");
    std::vector<std::string_view> challenges =
        printed_phrases(card.print_challenges, "CHALLANGES: ");
    // std::equal gets both ends of each range, so a list of another length counts as different and
    // is not read past its end. Print lists made straight from the panel lists would leave differ
    // at 0.
    bool same = std::equal(attributes.begin(), attributes.end(), card.attributes.begin(),
                           card.attributes.end()) &&
                std::equal(challenges.begin(), challenges.end(), card.challenges.begin(),
                           card.challenges.end());
    differ += !same;
  }
  EXPECT_GT(differ, kCards / 2);
}

// Everything a card shows or prints, upper case, one phrase to an entry: a
// print line is cut at its label and separators so that no two phrases run
// together.
std::vector<std::string> card_texts(const CardRecord& card) {
  // The panel name and subtitle are in mixed case and are raised here to match the rest, which are
  // upper case already. The result holds strings, not views, since to_upper returns temporaries.
  std::vector<std::string> texts = {to_upper(panel_name(card)), to_upper(card.subtitle),
                                    std::string(printed_name(card)),
                                    std::string(printed_subtitle(card))};
  for (std::string_view p : card.attributes) texts.emplace_back(p);
  for (std::string_view p : card.challenges) texts.emplace_back(p);
  for (std::string_view p : printed_phrases(card.print_attributes, "ATTRIBUTES: "))
    texts.emplace_back(p);
  for (std::string_view p : printed_phrases(card.print_challenges, "CHALLANGES: "))
    texts.emplace_back(p);
  return texts;
}

// The deck is spelt the British way on the panel and on paper alike.
TEST(CardCatalogue, OneSpellingOnScreenAndOnPaper) {
  struct Pair {
    std::string_view british;
    std::string_view american;
  };
  // The American forms are searched for as parts of words: ORGANIZ finds ORGANIZED and ORGANIZING
  // alike. None of them is contained in its own British form, so British text does not match by
  // accident.
  const std::vector<Pair> pairs = {
      {"JUDGEMENT", "JUDGMENT"},     {"HONOUR", "HONOR"},     {"BEHAVIOUR", "BEHAVIOR"},
      {"HUMOUR", "HUMOR"},           {"ORGANIS", "ORGANIZ"},  {"CANCELLED", "CANCELED"},
      {"FULFILMENT", "FULFILLMENT"}, {"CENTRED", "CENTERED"}, {"COUNSELLOR", "COUNSELOR"},
      {"NAIVETY", "NAIVETE"},        {"COLOUR", "COLOR"},     {"FAVOUR", "FAVOR"},
  };
  for (const CardRecord& card : kCardCatalogue) {
    for (const std::string& text : card_texts(card)) {
      for (const Pair& pair : pairs) {
        EXPECT_EQ(text.find(pair.american), std::string::npos)
            << "card " << card.number << " '" << text << "' spells " << pair.british << " as "
            << pair.american;
      }
    }
  }
}

// A compound is written one way across the whole deck: not "SELF-CONTROL" on
// one side and "SELF CONTROL" on the other, nor "WILLPOWER" beside
// "WILL POWER".
TEST(CardCatalogue, CompoundsWrittenOneWay) {
  std::map<std::string, std::set<std::string>> forms;  // letters only -> as written
  for (const CardRecord& card : kCardCatalogue) {
    for (const std::string& text : card_texts(card)) {
      std::vector<std::string_view> words = words_of(text);
      for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word(words[i]);
        std::string joined = word;
        std::erase(joined, '-');
        forms[joined].insert(word);
        if (i + 1 < words.size()) {
          std::string next(words[i + 1]);
          std::erase(next, '-');
          // SELF-CONTROL files itself under SELFCONTROL; SELF and CONTROL side by side file "SELF
          // CONTROL" under the same letters, so the two forms meet in one set.
          forms[joined + next].insert(word + " " + std::string(words[i + 1]));
        }
      }
    }
  }
  for (const auto& form : forms) {
    // Structured bindings cannot be captured by a lambda in every compiler we build with.
    const std::string& letters = form.first;
    const auto& written = form.second;
    // A pair of words only counts where the same letters also occur as one word.
    bool single = std::any_of(written.begin(), written.end(), [](const std::string& w) {
      return w.find(' ') == std::string::npos;
    });
    if (!single) continue;
    EXPECT_EQ(written.size(), 1u) << [&] {
      std::string all;
      for (const std::string& w : written) all += " '" + w + "'";
      return letters + " written as" + all;
    }();
  }
}

// A list of five says five things: no word of four letters or more stands in
// two of its phrases (a plural counting as its singular), so that "DELAYS AT
// THE START" cannot follow "FALSE STARTS". Justice's upright list, two changes
// side by side, is the one list allowed a word twice.
TEST(CardCatalogue, NoWordTwiceInOneList) {
  const auto check = [](int card, std::string_view list,
                        const std::vector<std::string_view>& phrases) {
    std::map<std::string, std::string_view> first_phrase;  // word -> the phrase it came in
    for (std::string_view phrase : phrases) {
      // A set, so a word repeated inside one phrase is taken once; it takes two phrases sharing it
      // to fail.
      std::set<std::string> words;
      for (std::string_view w : words_of(phrase)) {
        std::string word(w);
        if (ends_with(word, "'S")) word.resize(word.size() - 2);  // "ONE'S" is no idea
        while (!word.empty() && word.back() == '\'') word.pop_back();
        // Only words of more than four letters lose the S, so LOSS stays whole while STARS becomes
        // STAR. A word like PROGRESS is cut too, which does no harm, as it is cut the same way
        // each time.
        if (word.size() > 4 && word.back() == 'S') word.pop_back();
        if (word.size() >= 4) words.insert(word);
      }
      for (const std::string& word : words) {
        // emplace leaves an existing entry alone, so it->second is still the phrase that had the
        // word first.
        const auto [it, fresh] = first_phrase.emplace(word, phrase);
        if (card == 8 && list == "attributes") continue;
        EXPECT_TRUE(fresh) << "card " << card << " " << list << ": '" << it->second << "' and '"
                           << phrase << "' both say " << word;
      }
    }
  };
  for (const CardRecord& card : kCardCatalogue) {
    check(card.number, "attributes", {card.attributes.begin(), card.attributes.end()});
    check(card.number, "challenges", {card.challenges.begin(), card.challenges.end()});
    check(card.number, "attributes", printed_phrases(card.print_attributes, "ATTRIBUTES: "));
    check(card.number, "challenges", printed_phrases(card.print_challenges, "CHALLANGES: "));
  }
}

// Attributes and challenges go into one set, so a phrase may not return even on the other side of
// another card; names have a set of their own.
TEST(CardCatalogue, NamesAndPhrasesAreDistinct) {
  std::set<std::string_view> names, phrases;
  for (const CardRecord& card : kCardCatalogue) {
    EXPECT_TRUE(names.insert(panel_name(card)).second) << panel_name(card);
    for (std::string_view p : card.attributes) EXPECT_TRUE(phrases.insert(p).second) << p;
    for (std::string_view p : card.challenges) EXPECT_TRUE(phrases.insert(p).second) << p;
  }
}

}  // namespace
}  // namespace corvalet::deck
