// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the paper must receive, written out here from the quoted texts of the
// printouts and the card catalogue's print lines, without the printout code.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "deck/card_record.h"
#include "print/footer_notice.h"

namespace corvalet::testing {

// Builds the text a printout should consist of, as one string to compare with what was printed. A
// spread's entry in expected_spreads gives the title and headings; expected_printout sets the
// block of one card after each heading and closes with the footer. The headings are spelled out
// here, but card lines come from the deck catalogue and the notice from the print header, so a
// change there moves the expectation as well. Spelling, blanks and the order of "\n" and "\r" are
// all part of the expected text.
struct ExpectedSpread {
  char key = 0;                    // on the keyboard main menu
  std::int32_t keyboard_code = 0;  // SendBack from its keyboard menu
  std::string title;
  std::vector<std::string> headings;  // whole, line ends included
  // Stands between the footer notice and the line after it. The classic spread alone replaces it,
  // with a single line feed.
  std::string notice_end = "\n\n\r";
};

// How a test names the spread it reports.
inline void PrintTo(const ExpectedSpread& s, std::ostream* out) {
  *out << "the printout of spread " << s.key;
}

// Every heading but the Daily one ends in a space and "\n\r".
inline std::vector<std::string> one_line_headings(std::vector<std::string> texts) {
  // The list was passed by value, so this changes a copy of the caller's texts.
  for (auto& t : texts) t += " \n\r";
  return texts;
}

// Gives thirteen headings, one for each of the twelve houses and one for the overview, so a
// classic printout needs thirteen cards. A house heading has three parts: the line naming the
// house, its topics followed by an empty line, and the line that leads to the card.
inline std::vector<std::string> classic_headings() {
  const std::array<const char*, 12> ordinals = {"FIRST", "SECOND", "THIRD",    "FOURTH",
                                                "FIFTH", "SIXTH",  "SEVENTH",  "EIGHTH",
                                                "NINTH", "TENTH",  "ELEVENTH", "TWELFTH"};
  // Paired with the ordinals by index, so the order matters: topics[0] is printed under the FIRST
  // house.
  const std::array<const char*, 12> topics = {
      "EGO, INITIATIVE, PHYSICAL APPEARANCE, TEMPERAMENT",
      "INCOME, FINANCE, PROSPECT, MONEY, POSESSION, SECURITY",
      "BUSINESS, COMMUNICATION, NEIGHBORS, PERCEPTION, POWER",
      "ENVIRONMENT, FAMILY, HOME, LATER LIFE, PARENTS",
      "AMUSEMENT, CHILDREN, CREATIVE EXPRESSION, RECREATION",
      "ANIMALS, HEALTH, WORK, WORRY, SOCIAL SERVICES",
      "DIVORCE, FRIENDS, MARRIAGE, PARTNERSHIPS",
      "JOINT FINANCES, LEGACIES, REGENERATION, TRANSITIONS",
      "BELIEF, INTELLECT, JOURNEYS, LAW, PROTECTION, SOCIETY",
      "ACHIEVEMENTS, CAREER, HONOR, SOCIAL STATUS, AUTHORITY",
      "CHARITY, FRIENDS, GROUP ACTIVITIES, HOBBIES, HOPES",
      "BETRAYALS, ENEMIES, RESTRICTIONS, SECRETS, TREACHERY",
  };
  std::vector<std::string> h;
  for (int i = 0; i < 12; ++i) {
    // Index 7 is the EIGHTH house, whose line ends in two blanks where the others have one.
    const std::string governed_by = i == 7 ? "THE ABOVE LISTED TOPICS ARE GOVERNED BY:  \n\r"
                                           : "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r";
    h.push_back(std::string("THE ") + ordinals[i] + " HOUSE GOVERNS THE FOLLOWING: \n\r" +
                topics[i] + " \n\n\r" + governed_by);
  }
  // The closing heading has no house or topics. It runs over two lines and ends with an empty one.
  h.push_back("THE COMPREHENSIVE OVERVIEW OF THIS READING \n\rWILL BE DOMINATED BY: \n\n\r");
  return h;
}

inline const std::vector<ExpectedSpread>& expected_spreads() {
  // Built on the first call and kept until the program ends, so the returned reference stays good
  // and callers share one table. Entries stand in order of keyboard_code from 13 to 22, with the
  // classic spread, code 12, last; look one up by its key or code, not by its position. The daily
  // entry writes out its line ends itself because its title has no blank before them and its
  // heading ends in an extra line feed, which one_line_headings would not give.
  static const std::vector<ExpectedSpread> all = {
      {'D',
       13,
       "THE DAILY HOROSCOPE SPREAD\n\n\n\r",
       {"YOUR HOROSCOPE FOR THE DAY WILL BE DOMINATED BY: \n\n\r"}},
      {'A', 14, "THE STAR SPREAD \n\n\n\r",
       one_line_headings({"THE QUESTION IS CONTAINED IN THE FOLLOWING:",
                          "THE REASON FOR ASKING THE QUESTION:", "FACTORS TO CONSIDER:",
                          "SOLUTION OR ADVICE:", "THE RESULT OF YOUR PRESENT COURSE OF ACTION:"})},
      {'J', 15, "THE WEEKLY HOROSCOPE SPREAD \n\n\n\r",
       one_line_headings({"HOROSCOPE FOR THE FIRST DAY:", "HOROSCOPE FOR THE SECOND DAY:",
                          "HOROSCOPE FOR THE THIRD DAY:", "HOROSCOPE FOR THE FOURTH DAY:",
                          "HOROSCOPE FOR THE FIFTH DAY:", "HOROSCOPE FOR THE SIXTH DAY:",
                          "HOROSCOPE FOR THE SEVENTH DAY:"})},
      {'C', 16, "THE QUESTION AND ANSWER SPREAD \n\n\n\r",
       one_line_headings(
           {"THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:",
            "THE REASON FOR ASKING THE QUESTION:", "THE ROOT OF THE PROBLEM:",
            "FACTORS TO CONSIDER:", "ADVICE TO CONSIDER:", "SOMETHING TO THINK ABOUT:",
            "THE RESULT OF YOUR PRESENT COURSE OF ACTION:"})},
      {'I', 17, "THE CONSEQUENCES SPREAD \n\n\n\r",
       one_line_headings(
           {"THE CONCERNS OF THE QUESTIONER:", "THE CAUSE OF THE PROBLEM:",
            "PAST INFLUANCES ON THE PROBLEM:", "FUTURE INFLUENCES REGARDING THE PROBLEM:",
            "SUGGESTION OR ADVICE:", "OUTSIDE INFLUENCES ON THE PROBLEM:",
            "THE FINAL OUTCOME OR CONSEQUENCE:"})},
      {'G', 18, "THE PLANETARY SPREAD \n\n\n\r",
       one_line_headings(
           {"THE HOME:", "BUSINESS VENTURES:", "LOVE AND RELATIONSHIPS:", "FAME AND ACHIEVEMENT:",
            "EMNITY OR ADVERSITY:", "EXPANSION OR ACQUISITIONS:", "RESTRICTIONS OR DELIBERATIONS:",
            "COMPREHENSIVE OVERVIEW:"})},
      {'B', 19, "THE CELTIC CROSS SPREAD \n\n\n\r",
       one_line_headings(
           {"THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:",
            "THE IMMEDIATE INFLUANCES ON THE SITUATION:", "THE EXPECTED RESULTS OF THE QUERENT:",
            "THE SOURCE OR ROOT OF THE PROBLEM:", "THE IMMEDIATE PAST EFFECTING THE SITUATION:",
            "THE IMMEDIATE FUTURE EFFECTING THE SITUATION:", "DESCIPTION OF THE PRESENT SITUATION:",
            "EXTERNAL CIRCUMSTANCES EFFECTING THE SITUATION:", "THE QUERENT'S HOPES AND FEARS:",
            "THE FINAL RESULT OF THE SITUATION:"})},
      {'H', 20, "THE FRENCH CROSS SPREAD \n\n\n\r",
       one_line_headings({"PERSONAL THINGS HAPPENING NOW:", "YOUR HOPES AND DREAMS:",
                          "YOUR STRENGTH AND SECURITY:", "YOUR SUPPORT OR OPPOSITION:",
                          "THE FUTURE THAT WILL SURPRISE YOU:"})},
      {'E', 21, "THE 3 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r",
       one_line_headings(
           {"THE DOMINATE BASIC CONDITIONS OF THE PAST:", "AN ILLUSTRATION OF THE PRESENT:",
            "THE RESULT OF YOUR PRESENT ACTION:"})},
      {'K', 22, "THE 9 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r",
       one_line_headings(
           {"THE DOMINATE BASIC CONDITIONS OF THE PAST:", "ONE FORCE DOMINATING THE PAST:",
            "THE OPPOSING FORCE IN THE PAST:", "AN ILLUSTRATION OF THE PRESENT:",
            "THE PRESENT DIRECTION THAT IS HEADED:", "THE IMMEDIATE FUTURE:",
            "CONDITIONS THAT WILL DOMINATE THE FUTURE:", "INFLUENCES IN THE FUTURE:",
            "THE RESULT OF YOUR PRESENT ACTION:"})},
      {'F', 12, "THE CLASSIC HOROSCOPE SPREAD \n\n\n\r", classic_headings(), "\n\r"},
  };
  return all;
}

// The catalogue's print lines of one card in one orientation.
inline std::string card_block(int card, std::int32_t orientation) {
  // Cards are numbered from 1, so card 1 is catalogue entry 0. A number outside the deck, 0
  // included, gives an empty block instead of reading past the table.
  if (card < 1 || card > deck::kCards) return {};
  const deck::CardRecord& c = deck::kCardCatalogue[static_cast<std::size_t>(card - 1)];
  // Name and subtitle are printed whatever the orientation.
  std::string s(c.print_name);
  s += c.print_subtitle;
  // Orientation 1 adds the two attribute lines and 2 the two challenge lines. With any other value
  // the block ends after the subtitle.
  if (orientation == 1)
    s += std::string(c.print_attributes[0]) + std::string(c.print_attributes[1]);
  if (orientation == 2)
    s += std::string(c.print_challenges[0]) + std::string(c.print_challenges[1]);
  return s;
}

// Starts with line feeds of its own, which set it off from the last card. The caller passes the
// spread's notice_end because that is the one part of the footer that varies.
inline std::string footer(const std::string& notice_end) {
  return "\n\n\r" + std::string(print::kFooterNotice) + notice_end +
         "Not for Commercial use - For Entertainment Only \n\n\r";
}

// The whole printout of a spread for the cards and orientations given.
template <class Cards, class Orientations>
std::string expected_printout(const ExpectedSpread& spread, const Cards& cards,
                              const Orientations& orientations) {
  std::string s = spread.title;
  // The headings decide the length. Cards and orientations are read by the same index without a
  // check, so both need at least as many entries as there are headings: 1 for the daily spread, 13
  // for the classic one. Extra entries are ignored.
  for (std::size_t k = 0; k < spread.headings.size(); ++k) {
    // The heading is added even when the card number is outside the deck and its block is empty.
    s += spread.headings[k] + card_block(cards[k], orientations[k]);
  }
  return s + footer(spread.notice_end);
}

}  // namespace corvalet::testing
