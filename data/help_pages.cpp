// SPDX-License-Identifier: GPL-2.0-or-later
// The spreads' help pages, each named by its spread's row.
//
// Help page line k is drawn at y = 125 + 15k; an empty string is an empty
// slot, placed exactly where the page layout lists one. Every line fits 54
// characters of the 8-pixel font from x = 200.
//
// Wording (c) 2026 Quillmere, written for Corvalet.

#include "catalogue/help_pages.h"

namespace corvalet::catalogue {

// clang-format off
const HelpPage kStarHelp = {
    .title = "The Star Spread",
    .line_count = 17,
    .lines = {
        /* 125 */ "The Star Spread is a five-point question and answer",
        /* 140 */ "spread. Hold one clear question in mind while the",
        /* 155 */ "cards are laid; each point of the star answers a part.",
        /* 170 */ "Card A holds the question itself: the matter that",
        /* 185 */ "truly lies beneath the words you chose.",
        /* 200 */ "",
        /* 215 */ "Card B shows the reason for asking: the need or the",
        /* 230 */ "event that brought the question forward at this time,",
        /* 245 */ "and what you hope the answer will bring.",
        /* 260 */ "",
        /* 275 */ "Cards C and D give insight. Card C names the factors",
        /* 290 */ "to consider: the people, facts and feelings that bear",
        /* 305 */ "on the outcome. Card D offers a solution or advice,",
        /* 320 */ "the step the cards suggest you take next.",
        /* 335 */ "",
        /* 350 */ "Card E, the last card, shows the final outcome if",
        /* 365 */ "you keep to your present course of action.",
    },
};

// Position in the list is the only thing that places a line, and the y comments beside the strings
// are labels that move nothing. The count covers the four empty slots as well as the text: the
// last string has k = 18, so y = 125 + 15 * 18 = 395 and line_count is 19. Dropping the empty
// string at 185 would pull everything from card B down up by 15 pixels.
const HelpPage kQAHelp = {
    .title = "Question and Answer",
    .line_count = 19,
    .lines = {
        /* 125 */ "The Question and Answer spread looks at one question",
        /* 140 */ "from every side with seven cards. Ask it plainly,",
        /* 155 */ "then turn the cards over in order, from A to G.",
        /* 170 */ "Card A stands for the question and the one who asks.",
        /* 185 */ "",
        /* 200 */ "Card B shows the reason for asking: what lies behind",
        /* 215 */ "the question and why it matters at this moment.",
        /* 230 */ "Card C points to the root of the problem.",
        /* 245 */ "",
        /* 260 */ "Cards D, E and F give insight, advice and guidance:",
        /* 275 */ "the factors to consider and the ways open to you.",
        /* 290 */ "",
        /* 305 */ "Read these three together; each one throws light on",
        /* 320 */ "the other two and on the choice in front of you.",
        /* 335 */ "Card D names what to weigh, card E what to do, and",
        /* 350 */ "card F something to think about on the way.",
        /* 365 */ "",
        /* 380 */ "The last card, card G, shows the final outcome of",
        /* 395 */ "the present course; a new choice can still change it.",
    },
};

// The figures in this text have to agree with each other: 22 + 14 + 8 gives the 44 cards of the
// deck, which is also the highest number said to be open to lookup, and 22 + 56 gives the
// traditional 78. The line listing the 44 cards is exactly 54 characters long, ending at x = 200 +
// 54 * 8 = 632, so one more character there breaks the width rule.
const HelpPage kClassHelp = {
    .title = "The Classic Horoscope",
    .line_count = 18,
    .lines = {
        /* 125 */ "The Classic Horoscope uses thirteen cards. The first",
        /* 140 */ "twelve stand for the twelve houses of the zodiac,",
        /* 155 */ "each house ruling one part of life, from the self",
        /* 170 */ "and money in the first two houses to secrets and",
        /* 185 */ "hidden foes in the twelfth. The thirteenth card is",
        /* 200 */ "the significator: an overview of the whole reading",
        /* 215 */ "that colours how the other twelve are understood.",
        /* 230 */ "The topics of each house are shown with its card.",
        /* 245 */ "",
        /* 260 */ "Corvalet was designed around a deck of 44 cards: the",
        /* 275 */ "22 major figures, 14 Batons and 8 Cups (King to Four).",
        /* 290 */ "",
        /* 305 */ "The traditional deck has 78 cards: the 22 cards of",
        /* 320 */ "the major arcana and the 56 cards of the minor",
        /* 335 */ "arcana. Both are sources for the meanings used here.",
        /* 350 */ "",
        /* 365 */ "The chart in the manual lookup (key z) numbers all",
        /* 380 */ "78 cards; numbers 1 to 44 can be looked up.",
    },
};

// Ten cards leave room for just one empty slot, at 260, between cards D and E. With 21 lines this
// page is as long as any here, its last word standing alone at 125 + 15 * 20 = 425. Card C is the
// result the querent expects and card J the one the cards arrive at, so the two wordings should
// stay distinct.
const HelpPage kCelticHelp = {
    .title = "The Celtic Cross",
    .line_count = 21,
    .lines = {
        /* 125 */ "The ten cards of the Celtic Cross are read in order.",
        /* 140 */ "Card A, the subject, describes the querent: the",
        /* 155 */ "person or matter the reading is about.",
        /* 170 */ "Card B, the forces, crosses it: the immediate",
        /* 185 */ "influences helping or hindering the situation.",
        /* 200 */ "Card C is the expected result, the outcome the",
        /* 215 */ "querent is aiming at or expecting.",
        /* 230 */ "Card D lies at the root of the problem: the source",
        /* 245 */ "or foundation the situation grew from.",
        /* 260 */ "",
        /* 275 */ "Card E is the recent past that still affects it.",
        /* 290 */ "Card F is the immediate future, now approaching.",
        /* 305 */ "Card G describes the present situation and the",
        /* 320 */ "querent's own place within it.",
        /* 335 */ "Card H shows the external circumstances: family,",
        /* 350 */ "friends and surroundings that bear on the matter.",
        /* 365 */ "Card I reveals the querent's hopes and fears, which",
        /* 380 */ "are often two sides of the same wish.",
        /* 395 */ "Card J is the final result: where the situation",
        /* 410 */ "leads when all the other cards are taken into",
        /* 425 */ "account.",
    },
};

// The commas between the strings matter: C++ joins neighbouring string literals, so a lost comma
// after the line at 125 would still compile, but would make one overlong line, move all later
// lines up a slot and leave 20 strings against a line_count of 21. Cards D and E follow each other
// without a gap, unlike the earlier cards, which have an empty slot between them.
const HelpPage kFrenchHelp = {
    .title = "The French Cross",
    .line_count = 21,
    .lines = {
        /* 125 */ "The French Cross is a five-card version of the cross",
        /* 140 */ "layout, quick to deal and to read.",
        /* 155 */ "",
        /* 170 */ "Card A shows personal things happening now: the",
        /* 185 */ "matters closest to you at present.",
        /* 200 */ "",
        /* 215 */ "Card B shows your hopes and dreams, what you wish",
        /* 230 */ "for in this situation.",
        /* 245 */ "",
        /* 260 */ "Card C shows your strength and security: what you",
        /* 275 */ "can rely on, within yourself and around you.",
        /* 290 */ "An upright card here is a firm footing.",
        /* 305 */ "",
        /* 320 */ "Card D shows your support or opposition: the people",
        /* 335 */ "or circumstances that help you or stand in your way.",
        /* 350 */ "Card E shows something in the future that will",
        /* 365 */ "surprise you: an event not yet in view, best met",
        /* 380 */ "with an open mind.",
        /* 395 */ "",
        /* 410 */ "Read the five cards together for the whole picture",
        /* 425 */ "of where you stand.",
    },
};

// The shortest page, with no empty slots: four strings, k = 0 to 3, the last at 125 + 15 * 3 =
// 170. Its count shows that line_count belongs to each page and is not a shared size, so it must
// be changed together with the strings. The designated initializers must also stay in the order in
// which the struct declares its members.
const HelpPage kDailyHelp = {
    .title = "Daily Horoscope",
    .line_count = 4,
    .lines = {
        /* 125 */ "The Daily Horoscope draws a single card as an",
        /* 140 */ "overview of the day ahead or as a guide through it.",
        /* 155 */ "Read it in the morning and keep its advice in mind;",
        /* 170 */ "one card a day is enough.",
    },
};

// The seven cards count from the day of the reading and not from a fixed weekday, so a reading
// made on a Wednesday runs to the following Tuesday. The only empty slot, k = 7 at y = 230, sets
// the closing caution apart from the description; it counts towards the 11 lines, which end at 125
// + 15 * 10 = 275.
const HelpPage kWeekHelp = {
    .title = "Weekly Horoscope",
    .line_count = 11,
    .lines = {
        /* 125 */ "The Weekly Horoscope lays out seven cards, one for",
        /* 140 */ "each day, starting with the day of the reading.",
        /* 155 */ "Each card is a small daily reading of its own; read",
        /* 170 */ "together, the seven show the trend of the week:",
        /* 185 */ "whether it builds, eases, or turns about midweek.",
        /* 200 */ "Upright cards point to smoother days, reversed cards",
        /* 215 */ "to days that ask for extra care.",
        /* 230 */ "",
        /* 245 */ "A caution: when a situation keeps changing, the",
        /* 260 */ "later days are less certain than the first. Read",
        /* 275 */ "the week again if events take a new turn.",
    },
};

// The first seven cards follow the old geocentric order of the heavens, Moon, Mercury, Venus, Sun,
// Mars, Jupiter, Saturn, which is why the Sun comes fourth; card H has no ruling body. Thirteen
// lines of text and eight empty slots make up the 21. The slots are not evenly spread: cards D, E
// and F stand on consecutive lines at 275, 290 and 305, so a regular gap after each card would not
// fit the count.
const HelpPage kCCHelp = {
    .title = "The Planetary Spread",
    .line_count = 21,
    .lines = {
        /* 125 */ "The Planetary Spread lays out eight cards, each tied",
        /* 140 */ "to one area of life; the first seven are each ruled",
        /* 155 */ "by a body of the sky, from the Moon out to Saturn.",
        /* 170 */ "",
        /* 185 */ "Card A, the Moon: the home, family and roots.",
        /* 200 */ "",
        /* 215 */ "Card B, Mercury: business, work and new ventures.",
        /* 230 */ "",
        /* 245 */ "Card C, Venus: love, romance and relationships.",
        /* 260 */ "",
        /* 275 */ "Card D, the Sun: attainment, fame and honours.",
        /* 290 */ "Card E, Mars: adversity, enmity and rivals.",
        /* 305 */ "Card F, Jupiter: expansion, growth and acquisitions.",
        /* 320 */ "",
        /* 335 */ "Card G, Saturn: restriction, limits and deliberation.",
        /* 350 */ "",
        /* 365 */ "Card H, the overview: the reading taken as a whole.",
        /* 380 */ "",
        /* 395 */ "An upright card favours its area of life.",
        /* 410 */ "",
        /* 425 */ "A reversed card shows where that area needs care.",
    },
};

// Seven empty slots and twelve lines of text make up the 19. The gaps group the cards: C and D,
// past and future influences, stand together at 230 and 245, and E and F at 275 and 290, while A,
// B and G each stand alone. The closing advice relies on card G being the last card, since that is
// the one to compare between readings.
const HelpPage kCSHelp = {
    .title = "The Consequences Spread",
    .line_count = 19,
    .lines = {
        /* 125 */ "The Consequences Spread gives guidance on personal",
        /* 140 */ "decisions: what follows from the path you choose.",
        /* 155 */ "",
        /* 170 */ "Card A shows the problem, the concerns you bring.",
        /* 185 */ "",
        /* 200 */ "Card B shows the root of the problem, its cause.",
        /* 215 */ "",
        /* 230 */ "Card C shows past influences on the problem.",
        /* 245 */ "Card D shows future influences coming into play.",
        /* 260 */ "",
        /* 275 */ "Card E gives a suggestion or advice to weigh.",
        /* 290 */ "Card F shows outside influences beyond your control.",
        /* 305 */ "",
        /* 320 */ "Card G shows the final outcome, the consequence.",
        /* 335 */ "",
        /* 350 */ "Ask about one decision at a time.",
        /* 365 */ "",
        /* 380 */ "Compare the final cards of readings made for each",
        /* 395 */ "choice before deciding which road to take.",
    },
};

// The text from 290 on tells the reader to shift the tense of a meaning according to the card's
// position, with a new beginning as the example: already made under card A, still to come under
// card C. The page for nine cards refers back to this rule, so a change to it here affects that
// page too. The last line is k = 16, at 365, which gives the count of 17.
const HelpPage kPPF3Help = {
    .title = "3 Card Past, Present, Future",
    .line_count = 17,
    .lines = {
        /* 125 */ "This spread uses three cards for the past, the",
        /* 140 */ "present and the future of a question.",
        /* 155 */ "",
        /* 170 */ "Card A, the past: the basic conditions that shaped",
        /* 185 */ "the matter and still dominate it.",
        /* 200 */ "",
        /* 215 */ "Card B, the present: the state of the matter today,",
        /* 230 */ "what is at work in it and what it asks of you.",
        /* 245 */ "",
        /* 260 */ "Card C, the future: the result of present action.",
        /* 275 */ "",
        /* 290 */ "Read each interpretation in the tense of its",
        /* 305 */ "position: in the past it tells what was, in the",
        /* 320 */ "present what is, in the future what will be.",
        /* 335 */ "",
        /* 350 */ "A new beginning in the past position is a beginning",
        /* 365 */ "already made; in the future, one still to come.",
    },
};

// Each group's phrases follow its card letters in order: A is the past, B the force that ruled it,
// C the force that opposed it, and likewise for D to F and G to I. Reordering a phrase would
// therefore give a card another meaning. Cards D to F begin in the middle of the line at 200, so
// rewording the first group means wrapping the second again within 54 characters. Three empty
// slots are among the 14 lines, the last of which lies at 125 + 15 * 13 = 320.
const HelpPage kPPF9Help = {
    .title = "9 Card Past, Present, Future",
    .line_count = 14,
    .lines = {
        /* 125 */ "Nine cards in three groups of three: cards A to C",
        /* 140 */ "for the past, D to F for the present and G to I for",
        /* 155 */ "the future.",
        /* 170 */ "",
        /* 185 */ "Cards A to C: the past, the force that ruled it and",
        /* 200 */ "the force that opposed it. Cards D to F: the present,",
        /* 215 */ "the direction it is taking and the immediate future.",
        /* 230 */ "",
        /* 245 */ "Cards G to I: what will dominate the future, the",
        /* 260 */ "influences to come and the final result.",
        /* 275 */ "The last card is the result of your present action.",
        /* 290 */ "",
        /* 305 */ "As with three cards, read each interpretation in",
        /* 320 */ "the tense of its position: past, present or future.",
    },
};
// clang-format on

}  // namespace corvalet::catalogue
