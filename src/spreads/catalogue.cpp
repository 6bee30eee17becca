/*
 * Holds the fixed data of the card spreads and answers lookups on it. Each spread has an array of
 * positions, with labels, headings, a card rectangle and a text with line endings, and one row of
 * kTable ties that array to the spread's key, codes, menu rows and closing strings. The spread_by_
 * functions scan kTable and hand out pointers to its rows, or null when nothing matches.
 * spread_bar goes from such a row, by its address, to the menu bar built for it, so callers must
 * pass the row itself and not a copy. Bars are built on first request and kept.
 */
#include "spreads/catalogue.h"


namespace corvalet::spreads {
namespace {


// The four numbers of a position are left, right, top and bottom, unlike the left, top, right,
// bottom of a Cell in regions.cpp: {280, 342, 315, 407} is a card 62 pixels across and 92 down.
// The rectangles in all these tables lie inside the area that EraseText clears, x 193 to 634 and y
// 71 to 475, so that one call removes a whole layout. The order here follows the strokes of a
// five-pointed star: lower left, top, lower right, left, right.
constexpr std::array<Position, 5> kStar = {{
    {"A. Question", "", "THE QUESTION IS CONTAINED IN THE FOLLOWING:", "", {280, 342, 315, 407},
     "THE QUESTION IS CONTAINED IN THE FOLLOWING: \n\r"},
    {"B. Reason", "", "THE REASON FOR ASKING THE QUESTION:", "", {361, 424, 100, 192},
     "THE REASON FOR ASKING THE QUESTION: \n\r"},
    {"C. Considerations", "", "FACTORS TO CONSIDER:", "", {445, 509, 315, 407}, "FACTORS TO CONSIDER: \n\r"},
    {"D. Solution/Advice", "", "SOLUTION OR ADVICE:", "", {225, 289, 204, 296}, "SOLUTION OR ADVICE: \n\r"},
    {"E. Result", "", "THE RESULT OF YOUR PRESENT COURSE OF ACTION:", "", {495, 559, 204, 296},
     "THE RESULT OF YOUR PRESENT COURSE OF ACTION: \n\r"},
}};

// A and B share a column, and A's rectangle ends at 254 because B's starts at 255. A is therefore
// only 42 pixels high, where E and F, with the same top of 212, run down to 304; giving A the full
// height would make two rectangles overlap. G to J climb the right-hand column from the bottom,
// and J starts at y 71, the first row below the frame line at 70.
constexpr std::array<Position, 10> kCeltic = {{
    {"A. Subject", "", "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", "", {332, 395, 212, 254},
     "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT: \n\r"},
    {"B. Forces", "", "THE IMMEDIATE INFLUANCES ON THE SITUATION:", "", {332, 395, 255, 347},
     "THE IMMEDIATE INFLUANCES ON THE SITUATION: \n\r"},
    {"C. Expected Result", "", "THE EXPECTED RESULTS OF THE QUERENT:", "", {332, 395, 117, 210},
     "THE EXPECTED RESULTS OF THE QUERENT: \n\r"},
    {"D. Problem Root", "", "THE SOURCE OR ROOT OF THE PROBLEM:", "", {332, 395, 349, 439},
     "THE SOURCE OR ROOT OF THE PROBLEM: \n\r"},
    {"E. Recent", "", "THE IMMEDIATE PAST EFFECTING THE SITUATION:", "", {451, 514, 212, 304},
     "THE IMMEDIATE PAST EFFECTING THE SITUATION: \n\r"},
    {"F. Future", "", "THE IMMEDIATE FUTURE EFFECTING THE SITUATION:", "", {220, 283, 212, 304},
     "THE IMMEDIATE FUTURE EFFECTING THE SITUATION: \n\r"},
    {"G. Present", "", "DESCIPTION OF THE PRESENT SITUATION:", "", {566, 630, 348, 439},
     "DESCIPTION OF THE PRESENT SITUATION: \n\r"},
    {"H. External", "", "EXTERNAL CIRCUMSTANCES EFFECTING THE SITUATION:", "", {566, 630, 256, 346},
     "EXTERNAL CIRCUMSTANCES EFFECTING THE SITUATION: \n\r"},
    {"I. Hopes and Fears", "", "THE QUERENT'S HOPES AND FEARS:", "", {566, 630, 164, 254},
     "THE QUERENT'S HOPES AND FEARS: \n\r"},
    {"J. Final Result", "", "THE FINAL RESULT OF THE SITUATION:", "", {566, 630, 71, 163},
     "THE FINAL RESULT OF THE SITUATION: \n\r"},
}};

// Rows of one, two and four cards. In the bottom row the left edges are 88 apart (229, 317, 405,
// 493), which leaves a gap of 23 pixels: D ends at 294 and E starts at 317.
constexpr std::array<Position, 7> kQA = {{
    {"A. Question", "", "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", "", {362, 426, 100, 192},
     "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT: \n\r"},
    {"B. Reason for Asking", "", "THE REASON FOR ASKING THE QUESTION:", "", {275, 337, 216, 309},
     "THE REASON FOR ASKING THE QUESTION: \n\r"},
    {"C. Root of Problem", "", "THE ROOT OF THE PROBLEM:", "", {448, 513, 216, 309},
     "THE ROOT OF THE PROBLEM: \n\r"},
    {"D. Considerations", "", "FACTORS TO CONSIDER:", "", {229, 294, 345, 437}, "FACTORS TO CONSIDER: \n\r"},
    {"E. Advice", "", "ADVICE TO CONSIDER:", "", {317, 382, 345, 437}, "ADVICE TO CONSIDER: \n\r"},
    {"F. Guidance / Advice", "", "SOMETHING TO THINK ABOUT:", "", {405, 470, 345, 437},
     "SOMETHING TO THINK ABOUT: \n\r"},
    {"G. Result of Current Action", "", "THE RESULT OF YOUR PRESENT COURSE OF ACTION:", "",
     {493, 558, 345, 437}, "THE RESULT OF YOUR PRESENT COURSE OF ACTION: \n\r"},
}};

// A single position still sits in an array, so the table row has the same form as the others. The
// last string is not just the heading with a line ending, as it is in most spreads: it goes on
// with WILL BE DOMINATED BY and ends in two line feeds, so the two strings have to be edited
// separately.
constexpr std::array<Position, 1> kDaily = {{
    {"A. Daily Horoscope", "", "YOUR HOROSCOPE FOR THE DAY: ", "", {381, 445, 216, 308},
     "YOUR HOROSCOPE FOR THE DAY WILL BE DOMINATED BY: \n\n\r"},
}};

// One row of cards with left edges 132 apart (231, 363, 495). These are the columns of kPPF9 too,
// whose middle row also starts at y 200.
constexpr std::array<Position, 3> kPPF3 = {{
    {"A. Past", "", "THE DOMINATE BASIC CONDITIONS OF THE PAST:", "", {231, 294, 200, 292},
     "THE DOMINATE BASIC CONDITIONS OF THE PAST: \n\r"},
    {"B. Present", "", "AN ILLUSTRATION OF THE PRESENT:", "", {363, 426, 200, 292},
     "AN ILLUSTRATION OF THE PRESENT: \n\r"},
    {"C. Future", "", "THE RESULT OF YOUR PRESENT ACTION:", "", {495, 558, 200, 292},
     "THE RESULT OF YOUR PRESENT ACTION: \n\r"},
}};

// The second string names the house and the third lists its topics, whereas the other spreads
// leave the second empty and put their heading in the third; the thirteenth entry does the same as
// those. Only the 7th Card fills the fourth string, which is its third string without UNIONS. The
// long text repeats the topics with commas, so a change of topics has to be made in each of these
// strings. Cards 1 to 12 run anticlockwise round the edge from the middle of the left side, and
// the thirteenth sits in the centre.
constexpr std::array<Position, 13> kClass = {{
    {"1st Card", "THE FIRST HOUSE GOVERNS:", "EGO INITIATIVE PHYSICAL APPEARANCE TEMPERAMENT", "",
     {220, 285, 200, 293},
     "THE FIRST HOUSE GOVERNS THE FOLLOWING: \n\r"
     "EGO, INITIATIVE, PHYSICAL APPEARANCE, TEMPERAMENT \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"2nd Card", "THE SECOND HOUSE GOVERNS:", "INCOME FINANCE PROSPECT MONEY POSESSION SECURITY", "",
     {220, 285, 300, 393},
     "THE SECOND HOUSE GOVERNS THE FOLLOWING: \n\r"
     "INCOME, FINANCE, PROSPECT, MONEY, POSESSION, SECURITY \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"3rd Card", "THE THIRD HOUSE GOVERNS:", "BUSINESS COMMUNICATION NEIGHBORS PERCEPTION POWER", "",
     {305, 370, 300, 393},
     "THE THIRD HOUSE GOVERNS THE FOLLOWING: \n\r"
     "BUSINESS, COMMUNICATION, NEIGHBORS, PERCEPTION, POWER \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"4th Card", "THE FOURTH HOUSE GOVERNS:", "ENVIRONMENT FAMILY HOME LATER LIFE PARENTS", "",
     {390, 455, 300, 393},
     "THE FOURTH HOUSE GOVERNS THE FOLLOWING: \n\r"
     "ENVIRONMENT, FAMILY, HOME, LATER LIFE, PARENTS \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"5th Card", "THE FIFTH HOUSE GOVERNS:", "AMUSEMENT CHILDREN CREATIVE EXPRESSION RECREATION", "",
     {475, 539, 300, 393},
     "THE FIFTH HOUSE GOVERNS THE FOLLOWING: \n\r"
     "AMUSEMENT, CHILDREN, CREATIVE EXPRESSION, RECREATION \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"6th Card", "THE SIXTH HOUSE GOVERNS:", "ANIMALS HEALTH WORK WORRY SOCIAL SERVICES", "",
     {561, 625, 300, 393},
     "THE SIXTH HOUSE GOVERNS THE FOLLOWING: \n\r"
     "ANIMALS, HEALTH, WORK, WORRY, SOCIAL SERVICES \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"7th Card", "THE SEVENTH HOUSE GOVERNS:", "DIVORCE FRIENDS MARRIAGE PARTNERSHIPS UNIONS",
     "DIVORCE FRIENDS MARRIAGE PARTNERSHIPS", {561, 625, 200, 293},
     "THE SEVENTH HOUSE GOVERNS THE FOLLOWING: \n\r"
     "DIVORCE, FRIENDS, MARRIAGE, PARTNERSHIPS \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"8th Card", "THE EIGHTH HOUSE GOVERNS:", "JOINT FINANCES LEGACIES REGENERATION TRANSITIONS", "",
     {561, 625, 100, 192},
     "THE EIGHTH HOUSE GOVERNS THE FOLLOWING: \n\r"
     "JOINT FINANCES, LEGACIES, REGENERATION, TRANSITIONS \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY:  \n\r"},
    {"9th Card", "THE NINTH HOUSE GOVERNS:", "BELIEF INTELLECT JOURNEYS LAW PROTECTION SOCIETY", "",
     {475, 539, 100, 192},
     "THE NINTH HOUSE GOVERNS THE FOLLOWING: \n\r"
     "BELIEF, INTELLECT, JOURNEYS, LAW, PROTECTION, SOCIETY \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"10th Card", "THE TENTH HOUSE GOVERNS:", "ACHIEVEMENTS CAREER HONOR SOCIAL STATUS AUTHORITY", "",
     {390, 455, 100, 192},
     "THE TENTH HOUSE GOVERNS THE FOLLOWING: \n\r"
     "ACHIEVEMENTS, CAREER, HONOR, SOCIAL STATUS, AUTHORITY \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"11th Card", "THE ELEVENTH HOUSE GOVERNS:", "CHARITY FRIENDS GROUP ACTIVITIES HOBBIES HOPES", "",
     {306, 370, 100, 192},
     "THE ELEVENTH HOUSE GOVERNS THE FOLLOWING: \n\r"
     "CHARITY, FRIENDS, GROUP ACTIVITIES, HOBBIES, HOPES \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"12th Card", "THE TWELFTH HOUSE GOVERNS:", "BETRAYALS ENEMIES RESTRICTIONS SECRETS TREACHERY", "",
     {220, 285, 100, 192},
     "THE TWELFTH HOUSE GOVERNS THE FOLLOWING: \n\r"
     "BETRAYALS, ENEMIES, RESTRICTIONS, SECRETS, TREACHERY \n\n\r"
     "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r"},
    {"Comprehensive Overview", "", "THE COMPREHENSIVE OVERVIEW OF THIS READING:", "", {390, 455, 200, 293},
     "THE COMPREHENSIVE OVERVIEW OF THIS READING \n\rWILL BE DOMINATED BY: \n\n\r"},
}};

// The cards run anticlockwise from the middle of the left side: A at y 219, B below it, and so on
// round to H at the top left, above A. The centre stays empty, so the overview card is part of the
// ring here, while in kClass it lies in the middle.
constexpr std::array<Position, 8> kCC = {{
    {"A. The Home", "", "THE HOME:", "", {229, 294, 219, 312}, "THE HOME: \n\r"},
    {"B. Business", "", "BUSINESS VENTURES:", "", {229, 294, 335, 428}, "BUSINESS VENTURES: \n\r"},
    {"C. Relationships", "", "LOVE AND RELATIONSHIPS:", "", {361, 426, 335, 428},
     "LOVE AND RELATIONSHIPS: \n\r"},
    {"D. Fame and Achievements", "", "FAME AND ACHIEVEMENT:", "", {494, 559, 335, 428},
     "FAME AND ACHIEVEMENT: \n\r"},
    {"E. Adversity", "", "EMNITY OR ADVERSITY:", "", {494, 559, 219, 312}, "EMNITY OR ADVERSITY: \n\r"},
    {"F. Acquisitions", "", "EXPANSION OR ACQUISITIONS:", "", {494, 559, 100, 192},
     "EXPANSION OR ACQUISITIONS: \n\r"},
    {"G. Restrictions", "", "RESTRICTIONS OR DELIBERATIONS:", "", {361, 426, 100, 192},
     "RESTRICTIONS OR DELIBERATIONS: \n\r"},
    {"H. Comprehensive Overview", "", "COMPREHENSIVE OVERVIEW:", "", {229, 294, 100, 192},
     "COMPREHENSIVE OVERVIEW: \n\r"},
}};

// A cross with A in the middle, B above, C below, D to the right and E to the left. Entries follow
// the letters and not the screen from left to right: E, at x 230, is the leftmost card and comes
// last.
constexpr std::array<Position, 5> kFrench = {{
    {"A. Things Happening Now", "", "PERSONAL THINGS HAPPENING NOW:", "", {351, 415, 220, 313},
     "PERSONAL THINGS HAPPENING NOW: \n\r"},
    {"B. Hopes and Dreams", "", "YOUR HOPES AND DREAMS:", "", {351, 415, 100, 193},
     "YOUR HOPES AND DREAMS: \n\r"},
    {"C. Strength and Security", "", "YOUR STRENGTH AND SECURITY:", "", {351, 415, 340, 433},
     "YOUR STRENGTH AND SECURITY: \n\r"},
    {"D. Support / Opposition", "", "YOUR SUPPORT OR OPPOSITION:", "", {472, 535, 220, 313},
     "YOUR SUPPORT OR OPPOSITION: \n\r"},
    {"E. Something in the Future that will surprise you", "", "THE FUTURE THAT WILL SURPRISE YOU:", "",
     {230, 294, 220, 313}, "THE FUTURE THAT WILL SURPRISE YOU: \n\r"},
}};

// The seven places nearly match those of kWeek, but the order differs: the centre card is index 0
// here and index 3 there. An index therefore does not stand for the same place in two spreads.
constexpr std::array<Position, 7> kCS = {{
    {"A. Problem", "", "THE CONCERNS OF THE QUESTIONER:", "", {363, 426, 218, 310},
     "THE CONCERNS OF THE QUESTIONER: \n\r"},
    {"B. Root of the Problem", "", "THE CAUSE OF THE PROBLEM:", "", {363, 426, 100, 192},
     "THE CAUSE OF THE PROBLEM: \n\r"},
    {"C. Past", "", "PAST INFLUANCES ON THE PROBLEM:", "", {231, 294, 100, 192},
     "PAST INFLUANCES ON THE PROBLEM: \n\r"},
    {"D. Future", "", "FUTURE INFLUENCES REGARDING THE PROBLEM:", "", {495, 559, 100, 192},
     "FUTURE INFLUENCES REGARDING THE PROBLEM: \n\r"},
    {"E. Advice", "", "SUGGESTION OR ADVICE:", "", {230, 295, 335, 427}, "SUGGESTION OR ADVICE: \n\r"},
    {"F. Outside Influences", "", "OUTSIDE INFLUENCES ON THE PROBLEM:", "", {363, 427, 335, 427},
     "OUTSIDE INFLUENCES ON THE PROBLEM: \n\r"},
    {"G. Final Outcome or Consequences", "", "THE FINAL OUTCOME OR CONSEQUENCE:", "",
     {494, 559, 335, 427}, "THE FINAL OUTCOME OR CONSEQUENCE: \n\r"},
}};

// Days read from left to right in three rows: 1 to 3 on top, 4 alone in the middle, 5 to 7 at the
// bottom. The index is the day number less one.
constexpr std::array<Position, 7> kWeek = {{
    {"A. Day 1", "", "HOROSCOPE FOR THE FIRST DAY:", "", {231, 295, 100, 192},
     "HOROSCOPE FOR THE FIRST DAY: \n\r"},
    {"B. Day 2", "", "HOROSCOPE FOR THE SECOND DAY:", "", {363, 427, 100, 192},
     "HOROSCOPE FOR THE SECOND DAY: \n\r"},
    {"C. Day 3", "", "HOROSCOPE FOR THE THIRD DAY:", "", {494, 559, 100, 192},
     "HOROSCOPE FOR THE THIRD DAY: \n\r"},
    {"D. Day 4", "", "HOROSCOPE FOR THE FOURTH DAY:", "", {362, 427, 218, 310},
     "HOROSCOPE FOR THE FOURTH DAY: \n\r"},
    {"E. Day 5", "", "HOROSCOPE FOR THE FIFTH DAY:", "", {230, 295, 335, 427},
     "HOROSCOPE FOR THE FIFTH DAY: \n\r"},
    {"F. Day 6", "", "HOROSCOPE FOR THE SIXTH DAY:", "", {363, 427, 335, 427},
     "HOROSCOPE FOR THE SIXTH DAY: \n\r"},
    {"G. Day 7", "", "HOROSCOPE FOR THE SEVENTH DAY:", "", {494, 559, 335, 427},
     "HOROSCOPE FOR THE SEVENTH DAY: \n\r"},
}};

// A grid of three by three filled row by row: entry i stands in row i / 3 and column i % 3, with
// left edges 132 apart and tops 100 apart. H is index 7, so row 2 and column 1: left 231 + 132 =
// 363, top 100 + 200 = 300. Domination is the label of both B and G, so only the letter tells them
// apart.
constexpr std::array<Position, 9> kPPF9 = {{
    {"A. Past", "", "THE DOMINATE BASIC CONDITIONS OF THE PAST:", "", {231, 295, 100, 192},
     "THE DOMINATE BASIC CONDITIONS OF THE PAST: \n\r"},
    {"B. Domination", "", "ONE FORCE DOMINATING THE PAST:", "", {363, 427, 100, 192},
     "ONE FORCE DOMINATING THE PAST: \n\r"},
    {"C. Opposition", "", "THE OPPOSING FORCE IN THE PAST:", "", {495, 559, 100, 192},
     "THE OPPOSING FORCE IN THE PAST: \n\r"},
    {"D. Present", "", "AN ILLUSTRATION OF THE PRESENT:", "", {231, 295, 200, 293},
     "AN ILLUSTRATION OF THE PRESENT: \n\r"},
    {"E. Direction", "", "THE PRESENT DIRECTION THAT IS HEADED:", "", {363, 427, 200, 293},
     "THE PRESENT DIRECTION THAT IS HEADED: \n\r"},
    {"F. Future", "", "THE IMMEDIATE FUTURE:", "", {495, 559, 200, 293}, "THE IMMEDIATE FUTURE: \n\r"},
    {"G. Domination", "", "CONDITIONS THAT WILL DOMINATE THE FUTURE:", "", {231, 295, 300, 393},
     "CONDITIONS THAT WILL DOMINATE THE FUTURE: \n\r"},
    {"H. Influences", "", "INFLUENCES IN THE FUTURE:", "", {363, 427, 300, 393},
     "INFLUENCES IN THE FUTURE: \n\r"},
    {"I. Final Result or Outcome", "", "THE RESULT OF YOUR PRESENT ACTION:", "", {495, 559, 300, 393},
     "THE RESULT OF YOUR PRESENT ACTION: \n\r"},
}};

// Last string of every row in kTable except the Classic one, which gives its own ending with one
// line feed fewer. A change here does not reach that row.
constexpr std::string_view kNoticeEnd = "\n\n\r";

// The key is repeated as the letter that opens the third string, and the menu rows repeat the
// labels of the position array, so a renamed or moved entry must change in both places. Each menu
// row is 80 characters wide: the third row of Star has cells of 13, 11, 19, 20 and 11 plus six
// bars. The junctions in the lines above and below must stay in the columns of those bars, such as
// column 14, counted from 0, after A. Question. A longer label therefore means redrawing its
// neighbours.
const std::array<Spread, kSpreads> kTable = {{
    {'A', "Star", "A. Star", "Star Spread", 1, 1, 2, 14, kStar,
     {"║ P. Print║                         Star Spread                      ║ Z. Info ║",
      "╠═════════╩═══╦═══════════╦═══════════════════╦════════════════════╦═╩═════════╣",
      "║ A. Question ║ B. Reason ║ C. Considerations ║ D. Solution/Advice ║ E. Result ║",
      "╠═════════════╩═══════════╩═══════════════════╩════════════════════╩═══════════╣",
      "║                                                                              ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝"},
     559, "THE STAR SPREAD \n\n\n\r", kNoticeEnd},
    {'B', "Celtic", "B. Celtic", "Celtic Cross", 3, 2, 5, 19, kCeltic,
     {"║ P. Print║                        Celtic Cross                      ║ Z. Info ║",
      "╠═════════╩══╦════════════╦═════════════════════╦══════════════════╦═╩═════════╣",
      "║ A. Subject ║ B. Forces  ║ C. Expected Result  ║ D. Problem Root  ║ E. Recent ║",
      "╠════════════╬════════════╬═════════════╦═══════╩════════════╦═════╩═══════════╣",
      "║ F. Future  ║ G. Present ║ H. External ║ I. Hopes and Fears ║ J. Final Result ║",
      "╚════════════╩════════════╩═════════════╩════════════════════╩═════════════════╝"},
     559, "THE CELTIC CROSS SPREAD \n\n\n\r", kNoticeEnd},
    {'C', "QA", "C. Quest & Ans", "Question and Answer Spread", 2, 7, 3, 16, kQA,
     {"║ P. Print║                 Question and Answer Spread               ║ Z. Info ║",
      "╠═════════╩═══╦══════════════════════╦════════════════════╦══════════╩═════════╣",
      "║ A. Question ║ B. Reason for Asking ║ C. Root of Problem ║ D. Considerations  ║",
      "╠═════════════╬══════════════════════╬════════════════════╩════════════════════╣",
      "║ E. Advice   ║ F. Guidance / Advice ║ G. Result of Current Action             ║",
      "╚═════════════╩══════════════════════╩═════════════════════════════════════════╝"},
     559, "THE QUESTION AND ANSWER SPREAD \n\n\n\r", kNoticeEnd},
    {'D', "Daily", "D. Daily", "Daily Horoscope", 5, 4, 13, 13, kDaily,
     {"║ P. Print║                       Daily Horoscope                    ║ Z. Info ║",
      "╠═════════╩═══════════════╦══════════════════════════════════════════╩═════════╣",
      "║ A. Daily Horoscope      ║                                                    ║",
      "╠═════════════════════════╩════════════════════════════════════════════════════╣",
      "║                                                                              ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝"},
     560, "THE DAILY HOROSCOPE SPREAD\n\n\n\r", kNoticeEnd},
    {'E', "PPF3", "E. 3 PPF", "3 Card Past, Present, Future", 9, 9, 4, 21, kPPF3,
     {"║ P. Print║                3 Card Past, Present, Future              ║ Z. Info ║",
      "╠═════════╩═╦════════════╦═══════════╦═══════════════════════════════╩═════════╣",
      "║ A. Past   ║ B. Present ║ C. Future ║                                         ║",
      "╠═══════════╩════════════╩═══════════╩═════════════════════════════════════════╣",
      "║                                                                              ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝"},
     559, "THE 3 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r", kNoticeEnd},
    {'F', "Class", "F. Classic", "Classic Horoscope Spread", 11, 11, 8, 12, kClass,
     {"║ P. Print║                  Classic Horoscope Spread                ║ Z. Info ║",
      "╠═════════╩╦══════════╦══════════╦══════════╦══════════╦══════════╦══╩═════════╣",
      "║ 1st Card ║ 2nd Card ║ 3rd Card ║ 4th Card ║ 5th Card ║ 6th Card ║ 7th Card   ║",
      "╠══════════╬══════════╬══════════╬══════════╬══════════╬══════════╩════════════╣",
      "║ 8th Card ║ 9th Card ║ 10th Card║ 11th Card║ 12th Card║ Comprehensive Overview║",
      "╚══════════╩══════════╩══════════╩══════════╩══════════╩═══════════════════════╝"},
     560, "THE CLASSIC HOROSCOPE SPREAD \n\n\n\r", "\n\r"},
    {'G', "CC", "G. Planet", "Planetary Spread", 7, 8, 10, 18, kCC,
     {"║ P. Print║                      Planetary Spread                    ║ Z. Info ║",
      "╠═════════╩════╦═════════════════╦══════════════════╦════════════════╩═════════╣",
      "║ A. The Home  ║ B. Business     ║ C. Relationships ║ D. Fame and Achievements ║",
      "╠══════════════╬═════════════════╬══════════════════╬══════════════════════════╣",
      "║ E. Adversity ║ F. Acquisitions ║ G. Restrictions  ║ H. Comprehensive Overview║",
      "╚══════════════╩═════════════════╩══════════════════╩══════════════════════════╝"},
     559, "THE PLANETARY SPREAD \n\n\n\r", kNoticeEnd},
    {'H', "French", "H. French", "French Cross", 4, 3, 6, 20, kFrench,
     {"║ P. Print║                        French Cross                      ║ Z. Info ║",
      "╠═════════╩═══════════════╦═════════════════════╦════════════════════╩═════════╣",
      "║ A. Things Happening Now ║ B. Hopes and Dreams ║ C. Strength and Security     ║",
      "╠═════════════════════════╬═════════════════════╩══════════════════════════════╣",
      "║ D. Support / Opposition ║ E. Something in the Future that will surprise you  ║",
      "╚═════════════════════════╩════════════════════════════════════════════════════╝"},
     559, "THE FRENCH CROSS SPREAD \n\n\n\r", kNoticeEnd},
    {'I', "CS", "I. Consequences", "Consequences Spread", 8, 6, 9, 17, kCS,
     {"║ P. Print║                     Consequences Spread                  ║ Z. Info ║",
      "╠═════════╩═══╦══════════════════════════╦═══════════╦═════════════╦═╩═════════╣",
      "║ A. Problem  ║ B. Root of the Problem   ║ C. Past   ║ D. Future   ║ E. Advice ║",
      "╠═════════════╩═══════════╦══════════════╩═══════════╩═════════════╩═══════════╣",
      "║ F. Outside Influences   ║ G. Final Outcome or Consequences                   ║",
      "╚═════════════════════════╩════════════════════════════════════════════════════╝"},
     559, "THE CONSEQUENCES SPREAD \n\n\n\r", kNoticeEnd},
    {'J', "Week", "J. Weekly", "Weekly Horoscope", 6, 5, 11, 15, kWeek,
     {"║ P. Print║                      Weekly Horoscope                    ║ Z. Info ║",
      "╠═════════╩╦══════════╦══════════╦══════════╦══════════╦═══════════╦═╩═════════╣",
      "║ A. Day 1 ║ B. Day 2 ║ C. Day 3 ║ D. Day 4 ║ E. Day 5 ║ F. Day 6  ║ G. Day 7  ║",
      "╠══════════╩══════════╩══════════╩══════════╩══════════╩═══════════╩═══════════╣",
      "║                                                                              ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝"},
     559, "THE WEEKLY HOROSCOPE SPREAD \n\n\n\r", kNoticeEnd},
    {'K', "PPF9", "K. 9 PPF", "9 Card Past, Present, Future", 10, 10, 12, 22, kPPF9,
     {"║ P. Print║                9 Card Past, Present, Future              ║ Z. Info ║",
      "╠═════════╩═══╦═══════════════╦═════════════════╦═══════════════╦════╩═════════╣",
      "║ A. Past     ║ B. Domination ║ C. Opposition   ║ D. Present    ║ E. Direction ║",
      "╠═════════════╬═══════════════╬═════════════════╬═══════════════╩══════════════╣",
      "║ F. Future   ║ G. Domination ║ H. Influences   ║ I. Final Result or Outcome   ║",
      "╚═════════════╩═══════════════╩═════════════════╩══════════════════════════════╝"},
     559, "THE 9 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r", kNoticeEnd},
}};

// Has the six-row shape of a spread's bar_rows, so make_bar can build it the same way. There is no
// print cell and there are no lettered positions; the row where a spread lists its first positions
// holds the prompt instead.
constexpr std::array<std::string_view, 6> kManualRows = {
    "║         ║                    Manual Card Selection                 ║ Z. Info ║",
    "╠═════════╩══════════════════════════════════════════════════════════╩═════════╣",
    "║                Enter the Card Number and Press the Return Button             ║",
    "╠══════════════════════════════════════════════════════════════════════════════╣",
    "║                                                                              ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
};

// Makes a bar of nine rows: three shared ones from common_bar_rows, then the six passed in. Those
// six are converted because a box-drawing character takes three bytes in UTF-8 but one in code
// page 437; unconverted, a row would hold far more bytes than its 80 columns.
screen::MenuBar make_bar(const std::array<std::string_view, 6>& rows) {
  screen::MenuBar bar;
  const auto& common = screen::common_bar_rows();
  for (int i = 0; i < 3; ++i) bar[i] = common[i];
  // The offset of 3 keeps the shared rows intact: rows[0], with the title, lands in bar[3], and
  // rows[5], the bottom edge, in bar[8].
  for (int i = 0; i < 6; ++i) bar[i + 3] = screen::to_cp437(rows[i]);
  return bar;
}

// Scans in table order, and the first row that satisfies match wins. The pointer refers to the row
// inside kTable, so it stays valid as long as the table does and its target can be handed to
// spread_bar.
template <class Match>
const Spread* find(Match match) {
  // The reference matters: with a copy, the address returned would be that of a loop variable that
  // no longer exists after the return.
  for (const Spread& s : kTable)
    if (match(s)) return &s;
  // Reached for a value that no row carries, such as the key 'P' when the keys run from 'A' to
  // 'K'. Callers have to test for null before they use the result.
  return nullptr;
}

}  // namespace

// Rows come in key order, so 'C' is at index 2. The help texts described in help_pages.h are
// listed in a different order, so one index cannot serve both: index 1 is Celtic here and QA
// there.
const std::array<Spread, kSpreads>& spread_table() { return kTable; }

// Compares exact character codes, so a lower-case letter finds nothing: 'a' is 97 while 'A' is 65.
// A caller that accepts both cases has to convert first.
const Spread* spread_by_key(int key) {
  return find([key](const Spread& s) { return s.key == key; });
}
// Accepts either the stored opt or the value that mouse_opt gives, so the caller need not say
// which kind it holds. This is unambiguous only while no value belongs to two spreads; otherwise
// the earlier row of the table wins.
const Spread* spread_by_opt(int opt) {
  return find([opt](const Spread& s) { return s.opt == opt || s.mouse_opt() == opt; });
}
// Works as spread_by_opt does, with print codes. The lookups are not interchangeable, because a
// number picks out one spread only within its own column of kTable: 12 occurs in both the Classic
// row and the 9 Card row, but in different columns.
const Spread* spread_by_print_code(int code) {
  return find([code](const Spread& s) { return s.print_code == code || s.mouse_print_code() == code; });
}
// Compares one stored number, with no mouse form beside it as in the two lookups above.
const Spread* spread_by_pattern(int pattern) {
  return find([pattern](const Spread& s) { return s.pattern == pattern; });
}

// Finds the bar by the row's place in the table. The argument must be an element of kTable, got
// from spread_table or from a lookup that did not return null; a Spread copied elsewhere has an
// address outside the table, and the subtraction below is then undefined.
const screen::MenuBar& spread_bar(const Spread& spread) {
  // The lambda runs on the first call only and builds the bars of the whole table, so later calls
  // cost just an index. Static storage also lets the returned reference outlive the call.
  static const auto bars = [] {
    std::array<screen::MenuBar, kSpreads> all;
    // Bar i comes from row i, and the index computed in the return relies on that.
    for (int i = 0; i < kSpreads; ++i) all[i] = make_bar(kTable[i].bar_rows);
    return all;
  }();
  // Subtracting the start of the table gives a count of rows, not bytes: the Celtic row gives 1
  // and so bars[1].
  return bars[static_cast<std::size_t>(&spread - kTable.data())];
}

// Built on the first call and kept, like the spread bars. It has a function of its own because
// manual selection has no row in kTable, so spread_bar cannot reach it.
const screen::MenuBar& manual_bar() {
  static const screen::MenuBar bar = make_bar(kManualRows);
  return bar;
}

}  // namespace corvalet::spreads
