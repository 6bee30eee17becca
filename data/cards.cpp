// SPDX-License-Identifier: GPL-2.0-or-later
// The 44 cards of the Corvalet deck: picture, panel texts and print lines.
//
// Numbering follows the card-number chart of the manual lookup: cards 1 to 21
// are the major figures I to XXI by face value, card 22 is the Fool, cards 23
// to 36 are the Batons (King, Queen, Knight, Page, Ace, Two .. Ten) and cards
// 37 to 44 the Cups (King, Queen, Knight, Page, Ace, Two, Three, Four).
//
// The print lines are stored whole, each with its trailing blank or comma and
// its line end, and are kept apart from the panel phrases on purpose: on paper
// a phrase may be longer, shorter or put another way, though never spelt
// another way (the deck is spelt the British way throughout). Card 10's name is
// shortened on the panel (19-character title) and written out in full on
// paper; card 17's printed subtitle differs from its panel subtitle in one
// word. "CHALLANGES" is the system's own spelling (card 1's panel label reads
// "CHALLENGES").
//
// Wording (c) 2026 Quillmere, written for Corvalet.

#include "deck/card_record.h"

namespace corvalet::deck {

// clang-format off
const std::array<CardRecord, kCards> kCardCatalogue = {{
  // Card 1: The Magician
  {
      .number = 1,
      .picture = "s1.put",
      .title = "1  The Magician",
      .subtitle = "   Master of Means",
      .attributes = {
          "SKILL AND DEXTERITY",
          "WILLPOWER PUT TO USE",
          "RESOURCEFULNESS",
          "A CONFIDENT NEW START",
          "CONCENTRATION"},
      .challenge_label = "CHALLENGES:  ",
      .challenges = {
          "TALENTS LEFT UNUSED",
          "SKILL TURNED TO TRICKERY",
          "SCATTERED ENERGY",
          "HESITATION AT THE OUTSET",
          "SELF-DECEPTION"},
      .print_name = "Card Number 1 - THE MAGICIAN \n\r",
      .print_subtitle = "                MASTER OF MEANS \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: SKILL AND DEXTERITY, WILLPOWER PUT TO USE, \n\r",
          "RESOURCEFULNESS, A CONFIDENT NEW START, CONCENTRATION \n\n\r"},
      .print_challenges = {
          "CHALLANGES: TALENTS LEFT UNUSED, TRICKERY, \n\r",
          "SCATTERED ENERGY, HESITATION AT THE OUTSET, SELF-DECEPTION \n\n\r"},
  },

  // Card 2: High Priestess
  {
      .number = 2,
      .picture = "s2.put",
      .title = "2  High Priestess",
      .subtitle = "   Keeper of Secrets",
      .attributes = {
          "INTUITION",
          "SECRETS KEPT IN TRUST",
          "QUIET PATIENCE",
          "LISTENING TO THE INNER VOICE",
          "DREAMS THAT CARRY MEANING"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "SURFACE JUDGEMENTS",
          "IGNORED INSTINCTS",
          "WITHDRAWAL AND COLDNESS",
          "SECRETS THAT FESTER",
          "WISHES MISTAKEN FOR INSIGHT"},
      .print_name = "Card Number 2 - HIGH PRIESTESS \n\r",
      .print_subtitle = "                KEEPER OF SECRETS \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: INTUITION, SECRETS KEPT IN TRUST, \n\r",
          "QUIET PATIENCE, THE INNER VOICE, DREAMS THAT CARRY MEANING \n\n\r"},
      .print_challenges = {
          "CHALLANGES: SURFACE JUDGEMENTS, IGNORED INSTINCTS, \n\r",
          "WITHDRAWAL AND COLDNESS, SECRETS THAT FESTER, WISHES MISTAKEN FOR INSIGHT \n\n\r"},
  },

  // Card 3: The Empress
  {
      .number = 3,
      .picture = "s3.put",
      .title = "3  The Empress",
      .subtitle = "   Mother of Plenty",
      .attributes = {
          "ABUNDANCE",
          "FERTILITY OF BODY AND MIND",
          "NURTURING CARE",
          "COMFORT AND BEAUTY",
          "GROWTH IN ITS OWN SEASON"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "SMOTHERING PROTECTION",
          "CREATIVE DROUGHT",
          "OVERINDULGENCE",
          "DEPENDENCE ON OTHERS",
          "NEGLECT OF ONE'S OWN NEEDS"},
      .print_name = "Card Number 3 - THE EMPRESS \n\r",
      .print_subtitle = "                MOTHER OF PLENTY \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: ABUNDANCE, FERTILITY, NURTURING CARE, \n\r",
          "COMFORT AND BEAUTY, GROWTH IN ITS SEASON \n\n\r"},
      .print_challenges = {
          "CHALLANGES: SMOTHERING PROTECTION, CREATIVE DROUGHT, \n\r",
          "OVERINDULGENCE, DEPENDENCE ON OTHERS, NEGLECT OF ONE'S OWN NEEDS \n\n\r"},
  },

  // Card 4: The Emperor
  {
      .number = 4,
      .picture = "s4.put",
      .title = "4  The Emperor",
      .subtitle = "   Founder of Order",
      .attributes = {
          "AUTHORITY",
          "STRUCTURE AND STABILITY",
          "LEADERSHIP BY EXAMPLE",
          "PROTECTION OF WHAT IS BUILT",
          "SOUND PLANNING"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "RIGIDITY",
          "DOMINATION OF OTHERS",
          "RULES WITHOUT REASON",
          "FEAR OF LOSING CONTROL",
          "A LACK OF DISCIPLINE"},
      .print_name = "Card Number 4 - THE EMPEROR \n\r",
      .print_subtitle = "                FOUNDER OF ORDER \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: AUTHORITY, STRUCTURE AND STABILITY, \n\r",
          "LEADERSHIP BY EXAMPLE, PROTECTION OF WHAT IS BUILT, SOUND PLANNING \n\n\r"},
      .print_challenges = {
          "CHALLANGES: RIGIDITY, DOMINATION OF OTHERS, RULES WITHOUT REASON, \n\r",
          "FEAR OF LOSING CONTROL, LACK OF SELF-DISCIPLINE \n\n\r"},
  },

  // Card 5: The Hierophant
  {
      .number = 5,
      .picture = "s5.put",
      .title = "5  The Hierophant",
      .subtitle = "   Teacher of Tradition",
      .attributes = {
          "TRADITION",
          "GUIDANCE FROM A MENTOR",
          "SHARED BELIEFS",
          "RITUAL AND CEREMONY",
          "LEARNING WITHIN AN INSTITUTION"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "BLIND CONFORMITY",
          "DOGMA",
          "REBELLION FOR ITS OWN SAKE",
          "HOLLOW ADVICE",
          "OUTGROWN LOYALTIES"},
      .print_name = "Card Number 5 - THE HIEROPHANT \n\r",
      .print_subtitle = "                TEACHER OF TRADITION \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: TRADITION, GUIDANCE FROM A MENTOR, \n\r",
          "SHARED BELIEFS, RITUAL AND CEREMONY, FORMAL EDUCATION \n\n\r"},
      .print_challenges = {
          "CHALLANGES: BLIND CONFORMITY, DOGMA AND NARROW RULES, \n\r",
          "REBELLION FOR ITS OWN SAKE, HOLLOW ADVICE, OUTGROWN LOYALTIES \n\n\r"},
  },

  // Card 6: The Lovers
  {
      .number = 6,
      .picture = "s6.put",
      .title = "6  The Lovers",
      .subtitle = "   The Heart's Choice",
      .attributes = {
          "LOVE FREELY GIVEN",
          "A MEANINGFUL CHOICE",
          "HARMONY OF VALUES",
          "UNION OF OPPOSITES",
          "TRUST BETWEEN PARTNERS"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "DIVIDED LOYALTIES",
          "TEMPTATION",
          "A CHOICE POSTPONED",
          "IMBALANCE IN A PARTNERSHIP",
          "VALUES IN CONFLICT"},
      .print_name = "Card Number 6 - THE LOVERS \n\r",
      .print_subtitle = "                THE HEART'S CHOICE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: LOVE FREELY GIVEN, A MEANINGFUL CHOICE, \n\r",
          "HARMONY OF VALUES, UNION OF OPPOSITES, TRUST BETWEEN PARTNERS \n\n\r"},
      .print_challenges = {
          "CHALLANGES: DIVIDED LOYALTIES, TEMPTATION, A CHOICE POSTPONED, \n\r",
          "IMBALANCE IN A PARTNERSHIP, VALUES IN CONFLICT \n\n\r"},
  },

  // Card 7: The Chariot
  {
      .number = 7,
      .picture = "s7.put",
      .title = "7  The Chariot",
      .subtitle = "   Victory by Resolve",
      .attributes = {
          "DETERMINATION",
          "MASTERY OF OPPOSING FORCES",
          "FORWARD MOVEMENT",
          "SELF-CONTROL",
          "TRIUMPH THROUGH EFFORT"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "LOSS OF DIRECTION",
          "AGGRESSION",
          "FORCES PULLING APART",
          "A STALLED JOURNEY",
          "RECKLESS HASTE"},
      .print_name = "Card Number 7 - THE CHARIOT \n\r",
      .print_subtitle = "                VICTORY BY RESOLVE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: DETERMINATION, MASTERY OF OPPOSING FORCES, \n\r",
          "FORWARD MOVEMENT, SELF-CONTROL, TRIUMPH THROUGH EFFORT \n\n\r"},
      .print_challenges = {
          "CHALLANGES: LOSS OF DIRECTION, AGGRESSION, \n\r",
          "INNER FORCES PULLING APART, A STALLED JOURNEY, RECKLESS HASTE \n\n\r"},
  },

  // Card 8: Justice
  {
      .number = 8,
      .picture = "s8.put",
      .title = "8  Justice",
      .subtitle = "   The Truth That Frees",
      .attributes = {
          "FREEDOM",
          "KNOWLEDGE",
          "CHANGED BELIEFS",
          "CHANGED FOCAL POINTS",
          "SPIRITUAL UNDERSTANDING"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "JUDGEMENT CLOUDED BY BIAS",
          "OLD BELIEFS HELD TOO TIGHTLY",
          "DISHONESTY",
          "REFUSAL TO LEARN",
          "AN UNFAIR OUTCOME"},
      .print_name = "Card Number 8 - JUSTICE \n\r",
      .print_subtitle = "                THE TRUTH THAT FREES \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: FREEDOM, KNOWLEDGE, CHANGED BELIEFS, \n\r",
          "CHANGED FOCAL POINTS, SPIRITUAL UNDERSTANDING \n\n\r"},
      .print_challenges = {
          "CHALLANGES: JUDGEMENT CLOUDED BY BIAS, OLD BELIEFS HELD TOO TIGHTLY, \n\r",
          "DISHONESTY, REFUSAL TO LEARN FROM MISTAKES, AN UNFAIR OUTCOME \n\n\r"},
  },

  // Card 9: The Hermit
  {
      .number = 9,
      .picture = "s9.put",
      .title = "9  The Hermit",
      .subtitle = "   The Lantern Bearer",
      .attributes = {
          "SOLITUDE",
          "INTROSPECTION",
          "WISDOM SLOWLY GAINED",
          "A GUIDING LIGHT",
          "PRUDENCE"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "ISOLATION",
          "WISDOM KEPT TO ONESELF",
          "LOSING ONE'S WAY",
          "STUBBORN SUSPICION",
          "GOOD ADVICE REFUSED"},
      .print_name = "Card Number 9 - THE HERMIT \n\r",
      .print_subtitle = "                THE LANTERN BEARER \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: SOLITUDE, INTROSPECTION, \n\r",
          "HARD-WON WISDOM, A GUIDING LIGHT, PRUDENCE \n\n\r"},
      .print_challenges = {
          "CHALLANGES: ISOLATION, WISDOM KEPT TO ONESELF, LOSING ONE'S WAY, \n\r",
          "STUBBORN SUSPICION, GOOD ADVICE REFUSED \n\n\r"},
  },

  // Card 10: Fortune's Wheel (printed in full: WHEEL OF FORTUNE)
  {
      .number = 10,
      .picture = "s10.put",
      .title = "10  Fortune's Wheel",
      .subtitle = "    The Turning Tide",
      .attributes = {
          "A TURN FOR THE BETTER",
          "CYCLES AND SEASONS",
          "DESTINY",
          "UNEXPECTED OPPORTUNITY",
          "MOVEMENT AFTER A STANDSTILL"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "A RUN OF BAD LUCK",
          "RESISTANCE TO CHANGE",
          "SETBACKS",
          "CARELESS GAMBLING",
          "FEELING AT THE MERCY OF FATE"},
      .print_name = "Card Number 10 - WHEEL OF FORTUNE \n\r",
      .print_subtitle = "                 THE TURNING TIDE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: A TURN OF GOOD LUCK, CYCLES AND SEASONS, \n\r",
          "DESTINY, UNEXPECTED OPPORTUNITY, MOVEMENT AFTER A STANDSTILL \n\n\r"},
      .print_challenges = {
          "CHALLANGES: A RUN OF BAD LUCK, RESISTANCE TO CHANGE, \n\r",
          "SETBACKS, CARELESS GAMBLING, AT THE MERCY OF FATE \n\n\r"},
  },

  // Card 11: Strength
  {
      .number = 11,
      .picture = "s11.put",
      .title = "11  Strength",
      .subtitle = "    The Gentle Tamer",
      .attributes = {
          "COURAGE",
          "PATIENCE UNDER PRESSURE",
          "COMPASSION",
          "INNER STRENGTH",
          "PASSIONS GUIDED RATHER THAN CRUSHED"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "SELF-DOUBT",
          "RAW INSTINCT UNCHECKED",
          "FORCE WHERE GENTLENESS IS NEEDED",
          "WEAKNESS OF WILL",
          "FEAR OF ONE'S OWN POWER"},
      .print_name = "Card Number 11 - STRENGTH \n\r",
      .print_subtitle = "                 THE GENTLE TAMER \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: COURAGE, PATIENCE UNDER PRESSURE, \n\r",
          "COMPASSION, INNER STRENGTH, PASSIONS GUIDED RATHER THAN CRUSHED \n\n\r"},
      .print_challenges = {
          "CHALLANGES: SELF-DOUBT, RAW INSTINCT UNCHECKED, \n\r",
          "FORCE INSTEAD OF GENTLENESS, WEAKNESS OF WILL, FEAR OF ONE'S OWN POWER \n\n\r"},
  },

  // Card 12: The Hanged Man
  {
      .number = 12,
      .picture = "s12.put",
      .title = "12  The Hanged Man",
      .subtitle = "    The Willing Pause",
      .attributes = {
          "SURRENDER",
          "A NEW PERSPECTIVE",
          "SACRIFICE FOR A GREATER GOOD",
          "LIFE SUSPENDED FOR A TIME",
          "PATIENT WAITING"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "STALLING",
          "MARTYRDOM",
          "FUTILE SACRIFICE",
          "INDECISION",
          "REFUSAL TO LET GO"},
      .print_name = "Card Number 12 - THE HANGED MAN \n\r",
      .print_subtitle = "                 THE WILLING PAUSE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: SURRENDER, A NEW PERSPECTIVE, SACRIFICE FOR A GREATER GOOD, \n\r",
          "LIFE SUSPENDED FOR A TIME, PATIENT WAITING \n\n\r"},
      .print_challenges = {
          "CHALLANGES: STALLING, MARTYRDOM, \n\r",
          "FUTILE SACRIFICE, INDECISION, REFUSAL TO LET GO \n\n\r"},
  },

  // Card 13: Death
  {
      .number = 13,
      .picture = "s13.put",
      .title = "13  Death",
      .subtitle = "    The Great Threshold",
      .attributes = {
          "ENDINGS THAT CLEAR THE WAY",
          "TRANSFORMATION",
          "RELEASE OF THE OLD",
          "REGENERATION",
          "ONE DOOR CLOSES AND ANOTHER OPENS"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "CLINGING TO THE PAST",
          "STAGNATION",
          "DREAD OF CHANGE",
          "SLOW DECLINE",
          "AN ENDING DELAYED TOO LONG"},
      .print_name = "Card Number 13 - DEATH \n\r",
      .print_subtitle = "                 THE GREAT THRESHOLD \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: ENDINGS THAT CLEAR THE WAY, TRANSFORMATION, \n\r",
          "RELEASE OF THE OLD, REGENERATION, A DOOR CLOSES AND ANOTHER OPENS \n\n\r"},
      .print_challenges = {
          "CHALLANGES: CLINGING TO THE PAST, STAGNATION, \n\r",
          "DREAD OF CHANGE, SLOW DECLINE, AN ENDING DELAYED \n\n\r"},
  },

  // Card 14: Temperance
  {
      .number = 14,
      .picture = "s14.put",
      .title = "14  Temperance",
      .subtitle = "    The Art of Balance",
      .attributes = {
          "MODERATION",
          "HEALING AND RECOVERY",
          "THE RIGHT MIXTURE",
          "CALM ADAPTATION",
          "COOPERATION"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "EXCESS",
          "IMPATIENCE",
          "CONFLICTING INTERESTS",
          "DISCORD",
          "EXTREMES OF MOOD"},
      .print_name = "Card Number 14 - TEMPERANCE \n\r",
      .print_subtitle = "                 THE ART OF BALANCE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: MODERATION, HEALING AND RECOVERY, \n\r",
          "THE RIGHT MIXTURE, CALM ADAPTATION, COOPERATION WITH OTHERS \n\n\r"},
      .print_challenges = {
          "CHALLANGES: EXCESS, IMPATIENCE, \n\r",
          "CONFLICTING INTERESTS, DISCORD, EXTREMES OF MOOD \n\n\r"},
  },

  // Card 15: The Devil
  {
      .number = 15,
      .picture = "s15.put",
      .title = "15  The Devil",
      .subtitle = "    Chains of Desire",
      .attributes = {
          "AMBITION",
          "SENSUALITY",
          "MATERIAL MASTERY",
          "FACING ONE'S SHADOW",
          "HUMOUR IN THE FACE OF TEMPTATION"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "ADDICTION",
          "OBSESSION",
          "BONDAGE BY CHOICE",
          "GREED",
          "FEELING TRAPPED"},
      .print_name = "Card Number 15 - THE DEVIL \n\r",
      .print_subtitle = "                 CHAINS OF DESIRE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: AMBITION, SENSUALITY, MATERIAL MASTERY, \n\r",
          "FACING ONE'S SHADOW, HUMOUR IN THE FACE OF TEMPTATION \n\n\r"},
      .print_challenges = {
          "CHALLANGES: ADDICTION, OBSESSION, \n\r",
          "CHAINS THAT COULD BE SLIPPED, GREED, FEELING TRAPPED \n\n\r"},
  },

  // Card 16: The Tower
  {
      .number = 16,
      .picture = "s16.put",
      .title = "16  The Tower",
      .subtitle = "    Lightning Strikes",
      .attributes = {
          "SUDDEN REVELATION",
          "FALSE STRUCTURES BROUGHT DOWN",
          "RELEASE OF PENT-UP ENERGY",
          "LIBERATION FROM ILLUSION",
          "A CLEAN BREAK"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "UPHEAVAL",
          "A WARNING IGNORED",
          "A CRISIS POSTPONED",
          "SHOCK AND DISRUPTION",
          "REBUILDING ON CRACKED GROUND"},
      .print_name = "Card Number 16 - THE TOWER \n\r",
      .print_subtitle = "                 LIGHTNING STRIKES \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: SUDDEN REVELATION, FALSE STRUCTURES BROUGHT DOWN, \n\r",
          "RELEASE OF PENT-UP ENERGY, LIBERATION FROM ILLUSION, A CLEAN BREAK \n\n\r"},
      .print_challenges = {
          "CHALLANGES: UPHEAVAL, A WARNING IGNORED, A CRISIS POSTPONED, \n\r",
          "SHOCK AND DISRUPTION, REBUILDING ON CRACKED GROUND \n\n\r"},
  },

  // Card 17: The Star
  {
      .number = 17,
      .picture = "s17.put",
      .title = "17  The Star",
      .subtitle = "    Hope Renewed",
      .attributes = {
          "HOPE",
          "INSPIRATION",
          "SERENITY",
          "GENEROSITY OF SPIRIT",
          "FAITH IN THE FUTURE"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "DISCOURAGEMENT",
          "LOST FAITH",
          "UNREALISTIC WISHES",
          "DESPAIR",
          "A SPARK LEFT UNTENDED"},
      .print_name = "Card Number 17 - THE STAR \n\r",
      .print_subtitle = "                 HOPE RESTORED \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: HOPE, INSPIRATION, SERENITY, \n\r",
          "GENEROSITY OF SPIRIT, FAITH IN THE FUTURE \n\n\r"},
      .print_challenges = {
          "CHALLANGES: DISCOURAGEMENT, LOST FAITH, \n\r",
          "WISHFUL THINKING, DESPAIR, A SPARK LEFT UNTENDED \n\n\r"},
  },

  // Card 18: The Moon
  {
      .number = 18,
      .picture = "s18.put",
      .title = "18  The Moon",
      .subtitle = "    Paths in Twilight",
      .attributes = {
          "IMAGINATION",
          "DREAMS AND VISIONS",
          "RECEPTIVENESS",
          "THE UNCONSCIOUS AWAKENING",
          "A WAY THROUGH UNCERTAINTY"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "ILLUSION",
          "FEAR OF THE UNKNOWN",
          "DECEPTION",
          "ANXIETY",
          "MOODINESS"},
      .print_name = "Card Number 18 - THE MOON \n\r",
      .print_subtitle = "                 PATHS IN TWILIGHT \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: IMAGINATION, DREAMS AND VISIONS, PSYCHIC RECEPTIVENESS, \n\r",
          "THE UNCONSCIOUS AWAKENING, A WAY THROUGH UNCERTAINTY \n\n\r"},
      .print_challenges = {
          "CHALLANGES: ILLUSION, FEAR OF THE UNKNOWN, \n\r",
          "DECEPTION, NAMELESS ANXIETY, MOODINESS \n\n\r"},
  },

  // Card 19: The Sun
  {
      .number = 19,
      .picture = "s19.put",
      .title = "19  The Sun",
      .subtitle = "    Light of Day",
      .attributes = {
          "JOY",
          "SUCCESS",
          "VITALITY",
          "CLARITY",
          "WARMTH SHARED WITH OTHERS"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "VANITY",
          "A CLOUDED OUTLOOK",
          "DELAYED SUCCESS",
          "BURNOUT",
          "EXAGGERATED OPTIMISM"},
      .print_name = "Card Number 19 - THE SUN \n\r",
      .print_subtitle = "                 LIGHT OF DAY \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: JOY, WELL-EARNED SUCCESS, \n\r",
          "VITALITY, CLARITY, WARMTH SHARED WITH OTHERS \n\n\r"},
      .print_challenges = {
          "CHALLANGES: VANITY, A CLOUDED OUTLOOK, \n\r",
          "DELAYED SUCCESS, BURNOUT, EXAGGERATED OPTIMISM \n\n\r"},
  },

  // Card 20: Judgement
  {
      .number = 20,
      .picture = "s20.put",
      .title = "20  Judgement",
      .subtitle = "    The Awakening Call",
      .attributes = {
          "A CALL ANSWERED",
          "REBIRTH",
          "ABSOLUTION",
          "HONEST SELF-ASSESSMENT",
          "RECKONING WITH THE PAST"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "SELF-REPROACH",
          "IGNORING THE CALL",
          "HARSH JUDGEMENT OF OTHERS",
          "REGRET",
          "FEAR OF BEING JUDGED"},
      .print_name = "Card Number 20 - JUDGEMENT \n\r",
      .print_subtitle = "                 THE AWAKENING CALL \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: A CALL ANSWERED, REBIRTH, ABSOLUTION, \n\r",
          "HONEST SELF-ASSESSMENT, RECKONING WITH THE PAST \n\n\r"},
      .print_challenges = {
          "CHALLANGES: SELF-REPROACH, IGNORING THE CALL, \n\r",
          "HARSH JUDGEMENT OF OTHERS, LINGERING REGRET, FEAR OF BEING JUDGED \n\n\r"},
  },

  // Card 21: The World
  {
      .number = 21,
      .picture = "s21.put",
      .title = "21  The World",
      .subtitle = "    The Circle Complete",
      .attributes = {
          "COMPLETION",
          "FULFILMENT",
          "WHOLENESS",
          "TRAVEL AND WIDER HORIZONS",
          "A GOAL ACHIEVED"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "UNFINISHED BUSINESS",
          "LACK OF CLOSURE",
          "SHORTCUTS THAT LEAD NOWHERE",
          "A NARROW OUTLOOK",
          "EMPTINESS AFTER SUCCESS"},
      .print_name = "Card Number 21 - THE WORLD \n\r",
      .print_subtitle = "                 THE CIRCLE COMPLETE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: COMPLETION, FULFILMENT, WHOLENESS, \n\r",
          "TRAVEL AND WIDER HORIZONS, A GOAL ACHIEVED \n\n\r"},
      .print_challenges = {
          "CHALLANGES: UNFINISHED BUSINESS, LACK OF CLOSURE, \n\r",
          "SHORTCUTS THAT LEAD NOWHERE, A NARROW OUTLOOK, EMPTINESS AFTER SUCCESS \n\n\r"},
  },

  // Card 22: The Fool
  {
      .number = 22,
      .picture = "s22.put",
      .title = "22  The Fool",
      .subtitle = {},  // no subtitle on this card
      .attributes = {
          "NEW BEGINNINGS",
          "SPONTANEITY",
          "INNOCENCE",
          "A LEAP OF FAITH",
          "CAREFREE ADVENTURE"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "FOOLHARDINESS",
          "NAIVETY",
          "POOR JUDGEMENT",
          "HOLDING BACK FROM A NEEDED LEAP",
          "AIMLESS DRIFTING"},
      .print_name = "Card Number 22 - THE FOOL \n\n\r",
      .print_subtitle = {},
      .print_attributes = {
          "ATTRIBUTES: NEW BEGINNINGS, SPONTANEITY, \n\r",
          "INNOCENCE, A LEAP OF FAITH, CAREFREE ADVENTURE \n\n\r"},
      .print_challenges = {
          "CHALLANGES: FOOLHARDINESS, NAIVETY, POOR JUDGEMENT, \n\r",
          "HOLDING BACK FROM A NEEDED LEAP, AIMLESS DRIFTING \n\n\r"},
  },

  // Card 23: King of Batons
  {
      .number = 23,
      .picture = "s23.put",
      .title = "23  King of Batons",
      .subtitle = "    The Visionary Leader",
      .attributes = {
          "VISION",
          "BOLD LEADERSHIP",
          "ENTREPRENEURIAL SPIRIT",
          "HONOUR",
          "INSPIRING OTHERS TO ACT"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "ARROGANCE",
          "IMPULSIVE DECISIONS",
          "HIGH-HANDEDNESS",
          "UNREALISTIC EXPECTATIONS",
          "RUTHLESS AMBITION"},
      .print_name = "Card Number 23 - KING OF BATONS \n\r",
      .print_subtitle = "                 THE VISIONARY LEADER \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: VISION, BOLD LEADERSHIP, \n\r",
          "ENTREPRENEURIAL SPIRIT, A SENSE OF HONOUR, INSPIRING OTHERS TO ACT \n\n\r"},
      .print_challenges = {
          "CHALLANGES: ARROGANCE, IMPULSIVE DECISIONS, \n\r",
          "HIGH-HANDEDNESS, UNREALISTIC EXPECTATIONS, RUTHLESS AMBITION \n\n\r"},
  },

  // Card 24: Queen of Batons
  {
      .number = 24,
      .picture = "s24.put",
      .title = "24  Queen of Batons",
      .subtitle = "    Radiant Confidence",
      .attributes = {
          "SELF-CONFIDENCE",
          "WARMTH",
          "INDEPENDENCE",
          "CHEERFUL ENERGY",
          "A GIFT FOR ORGANISATION"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "JEALOUSY",
          "DEMANDING BEHAVIOUR",
          "SELF-CENTREDNESS",
          "A SHORT TEMPER",
          "TOO MANY COMMITMENTS"},
      .print_name = "Card Number 24 - QUEEN OF BATONS \n\r",
      .print_subtitle = "                 RADIANT CONFIDENCE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: SELF-CONFIDENCE, WARMTH, \n\r",
          "INDEPENDENCE, CHEERFUL ENERGY, A GIFT FOR ORGANISATION \n\n\r"},
      .print_challenges = {
          "CHALLANGES: JEALOUSY, DEMANDING BEHAVIOUR, \n\r",
          "SELF-CENTREDNESS, A SHORT TEMPER, TOO MANY COMMITMENTS \n\n\r"},
  },

  // Card 25: Batons Knight
  {
      .number = 25,
      .picture = "s25.put",
      .title = "25  Batons Knight",
      .subtitle = "    The Restless Rider",
      .attributes = {
          "ADVENTURE",
          "ENTHUSIASM",
          "A JOURNEY OR A MOVE",
          "PASSIONATE PURSUIT",
          "DARING"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "HOT-HEADEDNESS",
          "UNFINISHED PROJECTS",
          "RESTLESSNESS",
          "QUARRELS",
          "FRUSTRATED PLANS"},
      .print_name = "Card Number 25 - BATONS KNIGHT \n\r",
      .print_subtitle = "                 THE RESTLESS RIDER \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: ADVENTURE, ENTHUSIASM, \n\r",
          "A CHANGE OF RESIDENCE, PASSIONATE PURSUIT, DARING \n\n\r"},
      .print_challenges = {
          "CHALLANGES: HOT-HEADEDNESS, UNFINISHED PROJECTS, \n\r",
          "RESTLESSNESS, QUARRELS, FRUSTRATED PLANS \n\n\r"},
  },

  // Card 26: Page of Batons
  {
      .number = 26,
      .picture = "s26.put",
      .title = "26  Page of Batons",
      .subtitle = "    The Eager Messenger",
      .attributes = {
          "CURIOSITY",
          "WELCOME NEWS",
          "A FRESH IDEA",
          "EAGERNESS TO EXPLORE",
          "YOUTHFUL ENERGY"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "DISAPPOINTING NEWS",
          "LACK OF FOLLOW-THROUGH",
          "BOASTFULNESS",
          "IMMATURITY",
          "AN IDEA WITHOUT A PLAN"},
      .print_name = "Card Number 26 - PAGE OF BATONS \n\r",
      .print_subtitle = "                 THE EAGER MESSENGER \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: CURIOSITY, WELCOME NEWS OR A MESSAGE, \n\r",
          "A FRESH IDEA, EAGERNESS TO EXPLORE, YOUTHFUL ENERGY \n\n\r"},
      .print_challenges = {
          "CHALLANGES: DISAPPOINTING NEWS, LACK OF FOLLOW-THROUGH, \n\r",
          "BOASTFULNESS, IMMATURITY, AN IDEA WITHOUT A PLAN \n\n\r"},
  },

  // Card 27: Ace of Batons
  {
      .number = 27,
      .picture = "s27.put",
      .title = "27  Ace of Batons",
      .subtitle = "    The Spark of Creation",
      .attributes = {
          "CREATIVE POWER",
          "A NEW VENTURE",
          "RAW POTENTIAL",
          "ENERGY AND DRIVE",
          "THE WILL TO BEGIN"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "FALSE STARTS",
          "DELAYS",
          "LOST MOTIVATION",
          "WASTED POTENTIAL",
          "ENERGY WITHOUT DIRECTION"},
      .print_name = "Card Number 27 - ACE OF BATONS \n\r",
      .print_subtitle = "                 THE SPARK OF CREATION \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: CREATIVE POWER, A NEW VENTURE, \n\r",
          "RAW POTENTIAL, ENERGY AND DRIVE, THE WILL TO BEGIN \n\n\r"},
      .print_challenges = {
          "CHALLANGES: FALSE STARTS, PLANS HELD UP, \n\r",
          "LOST MOTIVATION, WASTED POTENTIAL, ENERGY WITHOUT DIRECTION \n\n\r"},
  },

  // Card 28: Two of Batons
  {
      .number = 28,
      .picture = "s28.put",
      .title = "28  Two of Batons",
      .subtitle = "    Plans on the Horizon",
      .attributes = {
          "PLANNING",
          "PERSONAL POWER",
          "A WIDER VIEW",
          "CHOOSING THE ROAD AHEAD",
          "BOLD INTENTIONS"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "FEAR OF VENTURING OUT",
          "POOR PLANNING",
          "RESTLESS DISCONTENT",
          "PLAYING IT TOO SAFE",
          "DOUBT ABOUT WHICH WAY TO GO"},
      .print_name = "Card Number 28 - TWO OF BATONS \n\r",
      .print_subtitle = "                 PLANS ON THE HORIZON \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: PLANNING, PERSONAL POWER, A VIEW OF THE WIDER WORLD, \n\r",
          "CHOOSING THE ROAD AHEAD, BOLD INTENTIONS \n\n\r"},
      .print_challenges = {
          "CHALLANGES: FEAR OF VENTURING OUT, POOR PLANNING, \n\r",
          "RESTLESS DISCONTENT, PLAYING IT TOO SAFE, DOUBT ABOUT WHICH WAY TO GO \n\n\r"},
  },

  // Card 29: Three of Batons
  {
      .number = 29,
      .picture = "s29.put",
      .title = "29  Three of Batons",
      .subtitle = "    Ships Coming Home",
      .attributes = {
          "EXPANSION",
          "FORESIGHT",
          "ENTERPRISE",
          "TRADE AND COMMERCE",
          "EFFORTS BEGINNING TO PAY OFF"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "DELAYED RETURNS",
          "SHORT-SIGHTEDNESS",
          "OVERCONFIDENCE",
          "MISSED OPPORTUNITIES",
          "PLANS THAT OUTRUN RESOURCES"},
      .print_name = "Card Number 29 - THREE OF BATONS \n\r",
      .print_subtitle = "                 SHIPS COMING HOME \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: EXPANSION, FORESIGHT, ENTERPRISE, \n\r",
          "TRADE AND COMMERCE, EFFORTS THAT BEGIN TO PAY OFF \n\n\r"},
      .print_challenges = {
          "CHALLANGES: DELAYED RETURNS, SHORT-SIGHTEDNESS, OVERCONFIDENCE, \n\r",
          "MISSED OPPORTUNITIES, PLANS THAT OUTRUN RESOURCES \n\n\r"},
  },

  // Card 30: Four of Batons
  {
      .number = 30,
      .picture = "s30.put",
      .title = "30  Four of Batons",
      .subtitle = "    A Joyful Homecoming",
      .attributes = {
          "CELEBRATION",
          "A HAPPY HOME",
          "A MILESTONE REACHED",
          "COMMUNITY",
          "WELL-EARNED REST"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "TENSION AT HOME",
          "CANCELLED PLANS",
          "INSTABILITY",
          "FEELING UNWELCOME",
          "A CELEBRATION CUT SHORT"},
      .print_name = "Card Number 30 - FOUR OF BATONS \n\r",
      .print_subtitle = "                 A JOYFUL HOMECOMING \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: CELEBRATION, A HAPPY HOME, \n\r",
          "A MILESTONE REACHED, COMMUNITY, WELL-EARNED REST \n\n\r"},
      .print_challenges = {
          "CHALLANGES: TENSION AT HOME, PLANS CANCELLED AT THE LAST MINUTE, \n\r",
          "INSTABILITY, FEELING UNWELCOME, A CELEBRATION CUT SHORT \n\n\r"},
  },

  // Card 31: Five of Batons
  {
      .number = 31,
      .picture = "s31.put",
      .title = "31  Five of Batons",
      .subtitle = "    The Contest",
      .attributes = {
          "HEALTHY COMPETITION",
          "SPIRITED DEBATE",
          "TESTING ONE'S STRENGTH",
          "AMBITION SHARPENED BY RIVALS",
          "CONFLICT THAT CLEARS THE AIR"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "PETTY SQUABBLES",
          "DISORGANISATION",
          "AVOIDING A NEEDED CONFRONTATION",
          "HOSTILITY",
          "STRUGGLE FOR ITS OWN SAKE"},
      .print_name = "Card Number 31 - FIVE OF BATONS \n\r",
      .print_subtitle = "                 THE CONTEST \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: HEALTHY COMPETITION, SPIRITED DEBATE, \n\r",
          "TESTING ONE'S STRENGTH, SHARPENED AMBITION, CONFLICT THAT CLEARS THE AIR \n\n\r"},
      .print_challenges = {
          "CHALLANGES: PETTY SQUABBLES, DISORGANISATION, \n\r",
          "AVOIDING A NEEDED CONFRONTATION, HOSTILITY, STRUGGLE FOR ITS OWN SAKE \n\n\r"},
  },

  // Card 32: Six of Batons
  {
      .number = 32,
      .picture = "s32.put",
      .title = "32  Six of Batons",
      .subtitle = "    The Victory Parade",
      .attributes = {
          "VICTORY",
          "PUBLIC RECOGNITION",
          "PRIDE IN ACHIEVEMENT",
          "SELF-ASSURANCE",
          "LEADING OTHERS FORWARD"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "EGOTISM",
          "A FALL FROM GRACE",
          "LACK OF RECOGNITION",
          "DEPENDENCE ON PRAISE",
          "EMPTY HONOURS"},
      .print_name = "Card Number 32 - SIX OF BATONS \n\r",
      .print_subtitle = "                 THE VICTORY PARADE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: VICTORY, RECOGNITION, PRIDE IN ACHIEVEMENT, \n\r",
          "SELF-ASSURANCE, LEADING OTHERS FORWARD \n\n\r"},
      .print_challenges = {
          "CHALLANGES: EGOTISM, A FALL FROM GRACE, \n\r",
          "LACK OF RECOGNITION, DEPENDENCE ON PRAISE, EMPTY HONOURS \n\n\r"},
  },

  // Card 33: Seven of Batons
  {
      .number = 33,
      .picture = "s33.put",
      .title = "33  Seven of Batons",
      .subtitle = {},  // no subtitle on this card
      .attributes = {
          "DEFENDING A POSITION",
          "CONVICTION",
          "PERSEVERANCE",
          "HOLDING THE HIGH GROUND",
          "RESILIENCE UNDER PRESSURE"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "BEING OVERWHELMED",
          "GIVING UP TOO SOON",
          "DEFENSIVENESS",
          "EXHAUSTION",
          "FIGHTING THE WRONG BATTLE"},
      .print_name = "Card Number 33 - SEVEN OF BATONS \n\n\r",
      .print_subtitle = {},
      .print_attributes = {
          "ATTRIBUTES: DEFENDING ONE'S POSITION, CONVICTION, PERSEVERANCE, \n\r",
          "HOLDING THE HIGH GROUND, RESILIENCE UNDER PRESSURE \n\n\r"},
      .print_challenges = {
          "CHALLANGES: BEING OVERWHELMED, GIVING UP TOO SOON, \n\r",
          "DEFENSIVENESS, EXHAUSTION, FIGHTING THE WRONG BATTLE \n\n\r"},
  },

  // Card 34: Eight of Batons
  {
      .number = 34,
      .picture = "s34.put",
      .title = "34  Eight of Batons",
      .subtitle = "    News in Flight",
      .attributes = {
          "SWIFT PROGRESS",
          "MESSAGES ON THE WAY",
          "MOMENTUM",
          "THINGS FALLING INTO PLACE",
          "RAPID ACTION"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "FRUSTRATING HOLD-UPS",
          "MIXED MESSAGES",
          "SCATTERED EFFORTS",
          "RUSHING TO CONCLUSIONS",
          "MOMENTUM LOST"},
      .print_name = "Card Number 34 - EIGHT OF BATONS \n\r",
      .print_subtitle = "                 NEWS IN FLIGHT \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: SWIFT PROGRESS, LETTERS AND MESSAGES, \n\r",
          "MOMENTUM, THINGS FALLING INTO PLACE, RAPID ACTION \n\n\r"},
      .print_challenges = {
          "CHALLANGES: FRUSTRATING HOLD-UPS, MIXED MESSAGES, \n\r",
          "SCATTERED EFFORTS, RUSHING TO CONCLUSIONS, MOMENTUM LOST \n\n\r"},
  },

  // Card 35: Nine of Batons
  {
      .number = 35,
      .picture = "s35.put",
      .title = "35  Nine of Batons",
      .subtitle = "    The Last Stand",
      .attributes = {
          "STAMINA",
          "PERSISTENCE",
          "VIGILANCE",
          "FIRM BOUNDARIES",
          "LESSONS FROM PAST BATTLES"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "PARANOIA",
          "FATIGUE",
          "STUBBORNNESS",
          "EXCESSIVE CAUTION",
          "COLLAPSE UNDER STRAIN"},
      .print_name = "Card Number 35 - NINE OF BATONS \n\r",
      .print_subtitle = "                 THE LAST STAND \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: STAMINA, PERSISTENCE, VIGILANCE, \n\r",
          "FIRM BOUNDARIES, LESSONS LEARNED IN PAST BATTLES \n\n\r"},
      .print_challenges = {
          "CHALLANGES: PARANOIA, FATIGUE, STUBBORNNESS, \n\r",
          "EXCESSIVE CAUTION, COLLAPSE UNDER STRAIN \n\n\r"},
  },

  // Card 36: Ten of Batons
  {
      .number = 36,
      .picture = "s36.put",
      .title = "36  Ten of Batons",
      .subtitle = "    The Heavy Load",
      .attributes = {
          "DEDICATION",
          "COMMITMENTS HONOURED",
          "CAPACITY FOR HARD WORK",
          "ACCEPTING RESPONSIBILITY",
          "A TASK NEARLY DONE"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "OVERWORK",
          "BURDENS NOT SHARED",
          "OPPRESSION",
          "STRESS",
          "INABILITY TO DELEGATE"},
      .print_name = "Card Number 36 - TEN OF BATONS \n\r",
      .print_subtitle = "                 THE HEAVY LOAD \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: DEDICATION, COMMITMENTS HONOURED, \n\r",
          "CAPACITY FOR HARD WORK, ACCEPTING RESPONSIBILITY, A TASK NEARLY DONE \n\n\r"},
      .print_challenges = {
          "CHALLANGES: OVERWORK, BURDENS NOT SHARED, \n\r",
          "OPPRESSION, STRESS AND STRAIN, INABILITY TO DELEGATE \n\n\r"},
  },

  // Card 37: King of Cups
  {
      .number = 37,
      .picture = "s37.put",
      .title = "37  King of Cups",
      .subtitle = "    The Calm Counsellor",
      .attributes = {
          "EMOTIONAL BALANCE",
          "KINDNESS",
          "DIPLOMACY",
          "WISE COUNSEL",
          "TOLERANCE"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "MANIPULATION",
          "SUPPRESSED FEELINGS",
          "COLDNESS BEHIND A CALM FACE",
          "EMOTIONAL BLACKMAIL",
          "ESCAPISM"},
      .print_name = "Card Number 37 - KING OF CUPS \n\r",
      .print_subtitle = "                 THE CALM COUNSELLOR \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: EMOTIONAL BALANCE, KINDNESS, \n\r",
          "DIPLOMACY, WISE COUNSEL TO OTHERS, TOLERANCE \n\n\r"},
      .print_challenges = {
          "CHALLANGES: MANIPULATION, SUPPRESSED FEELINGS, \n\r",
          "COLDNESS BEHIND A CALM FACE, EMOTIONAL BLACKMAIL, ESCAPISM \n\n\r"},
  },

  // Card 38: Queen of Cups
  {
      .number = 38,
      .picture = "s38.put",
      .title = "38  Queen of Cups",
      .subtitle = "    The Tender Heart",
      .attributes = {
          "DEEP EMPATHY",
          "EMOTIONAL SECURITY",
          "A LOVING PRESENCE",
          "DEVOTION",
          "POETIC SENSITIVITY"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "CO-DEPENDENCY",
          "SELF-SACRIFICE TO EXHAUSTION",
          "OVERSENSITIVITY",
          "INSECURITY",
          "TAKING ON OTHERS' PAIN"},
      .print_name = "Card Number 38 - QUEEN OF CUPS \n\r",
      .print_subtitle = "                 THE TENDER HEART \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: DEEP EMPATHY, EMOTIONAL SECURITY, \n\r",
          "A LOVING PRESENCE, DEVOTION, POETIC SENSITIVITY \n\n\r"},
      .print_challenges = {
          "CHALLANGES: CO-DEPENDENCY, SELF-SACRIFICE TO EXHAUSTION, \n\r",
          "OVERSENSITIVITY, INSECURITY, TAKING ON THE PAIN OF OTHERS \n\n\r"},
  },

  // Card 39: Knight of Cups
  {
      .number = 39,
      .picture = "s39.put",
      .title = "39  Knight of Cups",
      .subtitle = "    The Romantic Suitor",
      .attributes = {
          "ROMANCE",
          "CHARM",
          "AN INVITATION OR OFFER",
          "FOLLOWING THE HEART",
          "IDEALISM"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "UNREALISTIC FANTASIES",
          "EMPTY PROMISES",
          "FLATTERY",
          "DISAPPOINTMENT IN LOVE",
          "FICKLENESS"},
      .print_name = "Card Number 39 - KNIGHT OF CUPS \n\r",
      .print_subtitle = "                 THE ROMANTIC SUITOR \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: ROMANCE, CHARM, A PROPOSAL, \n\r",
          "FOLLOWING THE HEART, IDEALISM \n\n\r"},
      .print_challenges = {
          "CHALLANGES: UNREALISTIC FANTASIES, EMPTY PROMISES, \n\r",
          "FLATTERY AND SWEET TALK, DISAPPOINTMENT IN LOVE, FICKLENESS \n\n\r"},
  },

  // Card 40: Page of Cups
  {
      .number = 40,
      .picture = "s40.put",
      .title = "40  Page of Cups",
      .subtitle = "    A Message of Love",
      .attributes = {
          "TENDERNESS",
          "A LOVING MESSAGE",
          "INNOCENT AFFECTION",
          "CREATIVE DAYDREAMS",
          "EMOTIONAL OPENNESS"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "EMOTIONAL IMMATURITY",
          "HURT FEELINGS",
          "SULKING",
          "AN UNWELCOME SURPRISE",
          "CREATIVE BLOCKS"},
      .print_name = "Card Number 40 - PAGE OF CUPS \n\r",
      .print_subtitle = "                 A MESSAGE OF LOVE \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: TENDERNESS, A LOVING MESSAGE, \n\r",
          "INNOCENT AFFECTION, CREATIVE DAYDREAMS, EMOTIONAL OPENNESS \n\n\r"},
      .print_challenges = {
          "CHALLANGES: EMOTIONAL IMMATURITY, FEELINGS EASILY HURT, \n\r",
          "SULKING, AN UNWELCOME SURPRISE, CREATIVE BLOCKS \n\n\r"},
  },

  // Card 41: Ace of Cups
  {
      .number = 41,
      .picture = "s41.put",
      .title = "41  Ace of Cups",
      .subtitle = "    The Overflowing Cup",
      .attributes = {
          "NEW LOVE",
          "AN OPEN HEART",
          "CONTENTMENT",
          "CREATIVITY THAT FLOWS FREELY",
          "THE START OF A FRIENDSHIP"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "A HEART CLOSED OFF",
          "UNREQUITED FEELINGS",
          "BLOCKED EMOTIONS",
          "SADNESS",
          "LOVE WITHHELD"},
      .print_name = "Card Number 41 - ACE OF CUPS \n\r",
      .print_subtitle = "                 THE OVERFLOWING CUP \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: NEW LOVE, AN OPEN HEART, DEEP CONTENTMENT, \n\r",
          "CREATIVITY THAT FLOWS FREELY, THE START OF A FRIENDSHIP \n\n\r"},
      .print_challenges = {
          "CHALLANGES: A HEART CLOSED OFF, UNREQUITED FEELINGS, \n\r",
          "BLOCKED EMOTIONS, SADNESS, LOVE WITHHELD \n\n\r"},
  },

  // Card 42: Two of Cups
  {
      .number = 42,
      .picture = "s42.put",
      .title = "42  Two of Cups",
      .subtitle = "    Partners in Heart",
      .attributes = {
          "PARTNERSHIP",
          "MUTUAL ATTRACTION",
          "RECONCILIATION",
          "EQUALITY",
          "A BOND OF FRIENDSHIP OR LOVE"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "SEPARATION",
          "MISUNDERSTANDING",
          "A BROKEN PROMISE",
          "DISTRUST",
          "RIVALRY IN LOVE"},
      .print_name = "Card Number 42 - TWO OF CUPS \n\r",
      .print_subtitle = "                 PARTNERS IN HEART \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: PARTNERSHIP, MUTUAL ATTRACTION, \n\r",
          "RECONCILIATION, EQUALITY, A BOND OF FRIENDSHIP OR LOVE \n\n\r"},
      .print_challenges = {
          "CHALLANGES: SEPARATION, MISUNDERSTANDING, \n\r",
          "A BROKEN PROMISE, DISTRUST BETWEEN PARTNERS, RIVALRY IN LOVE \n\n\r"},
  },

  // Card 43: Three of Cups
  {
      .number = 43,
      .picture = "s43.put",
      .title = "43  Three of Cups",
      .subtitle = "    A Shared Toast",
      .attributes = {
          "A CIRCLE OF FRIENDS",
          "FESTIVITY",
          "SHARED HAPPINESS",
          "SUPPORTIVE COMPANY",
          "A HAPPY REUNION"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "GOSSIP",
          "TOO MUCH OF A GOOD THING",
          "A THIRD PERSON INTRUDING",
          "SUPERFICIAL TIES",
          "FEELING LEFT OUT"},
      .print_name = "Card Number 43 - THREE OF CUPS \n\r",
      .print_subtitle = "                 A SHARED TOAST \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: A CIRCLE OF FRIENDS, FESTIVITIES, \n\r",
          "SHARED HAPPINESS, SUPPORTIVE COMPANY, A HAPPY REUNION \n\n\r"},
      .print_challenges = {
          "CHALLANGES: GOSSIP, OVERINDULGENCE AT PARTIES, \n\r",
          "A THIRD PERSON INTRUDING, SUPERFICIAL TIES, FEELING LEFT OUT \n\n\r"},
  },

  // Card 44: Four of Cups
  {
      .number = 44,
      .picture = "s44.put",
      .title = "44  Four of Cups",
      .subtitle = "    The Offer Unseen",
      .attributes = {
          "CONTEMPLATION",
          "EMOTIONAL REASSESSMENT",
          "A REST FROM OTHERS' DEMANDS",
          "TAKING STOCK",
          "TURNING INWARD"},
      .challenge_label = "CHALLANGES:  ",
      .challenges = {
          "APATHY",
          "DISCONTENT",
          "AN OFFER OVERLOOKED",
          "SELF-ABSORPTION",
          "WALLOWING"},
      .print_name = "Card Number 44 - FOUR OF CUPS \n\r",
      .print_subtitle = "                 THE OFFER UNSEEN \n\n\r",
      .print_attributes = {
          "ATTRIBUTES: CONTEMPLATION, EMOTIONAL REASSESSMENT, \n\r",
          "A REST FROM OTHERS' DEMANDS, TAKING STOCK, A PAUSE TO TURN INWARD \n\n\r"},
      .print_challenges = {
          "CHALLANGES: APATHY AND BOREDOM, DISCONTENT, \n\r",
          "AN OFFER OVERLOOKED, SELF-ABSORPTION, WALLOWING \n\n\r"},
  },
}};
// clang-format on

}  // namespace corvalet::deck
