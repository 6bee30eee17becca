// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal/commands.h"

#include <array>
#include <cctype>

#include "app/journal/card_stats.h"
#include "app/journal/entry_text.h"
#include "app/journal/json_export.h"
#include "app/journal/physical_reading.h"
#include "platform/journal/journal_store.h"
#include "platform/journal/local_time.h"

namespace corvalet::app::journal {
namespace {

using platform::journal::Entry;
using platform::journal::EntryFilter;
using platform::journal::EntrySummary;
using platform::journal::Fault;
using platform::journal::JournalError;
using platform::journal::JournalStore;
using platform::journal::Use;

// Both bounds are inclusive, and `what` completes the sentence that starts with "expected".
void expect_words(const CommandLine& line, std::size_t least, std::size_t most,
                  std::string_view what) {
  if (line.words.size() < least || line.words.size() > most) {
    throw UsageError("expected " + std::string(what));
  }
}

// Sets a condition only for an option that was given. parse_command_line has already refused the
// options a command does not list, so list, search, export and stats can share this.
EntryFilter filter_of(const CommandLine& line) {
  EntryFilter filter;
  if (auto v = line.option("--since")) filter.since = date_prefix(*v);
  if (auto v = line.option("--until")) filter.until = date_prefix(*v);
  if (auto v = line.option("--spread")) {
    // The character functions need a value in the range of unsigned char; a plain char may be
    // negative for bytes from 0x80 on.
    if (v->size() != 1 || !std::isalpha(static_cast<unsigned char>((*v)[0]))) {
      throw UsageError("\"" + *v + "\" is not a spread's letter");
    }
    // Either case may be typed: "a" filters for 'A'.
    filter.spread_letter = static_cast<char>(std::toupper(static_cast<unsigned char>((*v)[0])));
  }
  if (auto v = line.option("--card")) {
    const std::int64_t n = entry_number(*v);
    // The range is tested on the 64-bit number, before the cast, so a huge number cannot turn into
    // a valid card.
    if (n > 44) throw UsageError("\"" + *v + "\" is not a card number (1 to 44)");
    filter.card = static_cast<int>(n);
  }
  return filter;
}

// The entries of a journal that is not there yet: none.
template <typename Read>
auto reading(const Context& context, Read read) -> decltype(read(std::declval<JournalStore&>())) {
  // Opening the store and reading from it are both inside the try. Only Missing is turned into an
  // empty result: no entry for stored_entry, no list for stats, an unused 0 for the commands that
  // write as they read. The other faults go on to the caller.
  try {
    JournalStore store(context.journal_path, Use::Read);
    return read(store);
  } catch (const JournalError& e) {
    if (e.fault() != Fault::Missing) throw;
    return {};
  }
}

// Throws, and is marked as not returning, so callers may go on as if the entry were found.
[[noreturn]] void no_entry(std::int64_t number) {
  throw CommandFailure(Outcome::NoEntry, "no entry " + std::to_string(number));
}

void list(Context& context, const CommandLine& line) {
  expect_words(line, 0, 0, "no words after list");
  // The filter is made before the journal is opened, so a bad date is reported even when there is
  // no journal yet.
  const EntryFilter filter = filter_of(line);
  reading(context, [&](JournalStore& store) {
    store.list(filter, [&](const EntrySummary& e) { context.out << summary_line(e); });
    // The value means nothing, but reading() returns {} for a missing journal and so needs a
    // result type other than void.
    return 0;
  });
}

void search(Context& context, const CommandLine& line) {
  std::vector<std::string> words;
  for (const std::string& w : line.words) {
    // A word of nothing but punctuation has nothing the index could match.
    bool has_letters = false;
    // A byte with its high bit set counts as a letter, since isalnum may not know the bytes of a
    // UTF-8 character. So "é" is searched for, while "--" or "!" on its own is passed over.
    for (const char c : w)
      has_letters = has_letters || std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80);
    if (has_letters) words.push_back(w);
  }
  // Tested after the sifting, so a search for punctuation alone is refused just like one with no
  // words.
  if (words.empty()) throw UsageError("expected the words to search for");
  const EntryFilter filter = filter_of(line);
  reading(context, [&](JournalStore& store) {
    store.search(words, filter, [&](const EntrySummary& e) { context.out << summary_line(e); });
    return 0;
  });
}

void show(Context& context, const CommandLine& line) {
  expect_words(line, 1, 1, "an entry number");
  const std::int64_t number = entry_number(line.words[0]);
  const Entry entry = stored_entry(context, number);
  // The raw printout keeps its carriage returns; entry_text takes them out and adds the heading
  // and the note.
  context.out << (line.has("--raw") ? entry.printout : entry_text(entry));
}

// Notes and deletions change a journal that is there; none is made for them.
JournalStore changing(const Context& context, std::int64_t number) {
  // An entry cannot be in a journal that is not there, so Missing ends as NoEntry, with the number
  // the user typed. The store is returned by value and belongs to the caller.
  try {
    return JournalStore(context.journal_path, Use::Change);
  } catch (const JournalError& e) {
    if (e.fault() == Fault::Missing) no_entry(number);
    throw;
  }
}

void note(Context& context, const CommandLine& line) {
  if (line.words.empty()) throw UsageError("expected an entry number and the note");
  const std::int64_t number = entry_number(line.words[0]);
  // Joins the words with single spaces, so quotes around the note are optional: 12 call her back
  // stores "call her back". With the number alone the text stays empty. This command lists no
  // options, so a note word that starts with "--" needs a bare "--" somewhere before it.
  std::string text;
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    if (i > 1) text += ' ';
    text += line.words[i];
  }
  if (!changing(context, number).set_note(number, text)) no_entry(number);
}

void remove(Context& context, const CommandLine& line) {
  expect_words(line, 1, 1, "an entry number");
  const std::int64_t number = entry_number(line.words[0]);
  // The store is a temporary and is closed at the end of this statement, before the result is
  // looked at.
  const platform::journal::DeleteResult result = changing(context, number).remove(number);
  if (!result.found) no_entry(number);
  // The entry is already deleted here. The command still ends as a failure, so that a script does
  // not take the text to be gone from the disk.
  if (!result.log_emptied) {
    throw CommandFailure(Outcome::JournalFailed,
                         "entry " + std::to_string(number) +
                             " is deleted, but another program has the journal open: its "
                             "text leaves the journal's log when that program lets go");
  }
}

void export_all(Context& context, const CommandLine& line) {
  expect_words(line, 0, 0, "no words after export");
  const bool json = line.has("--json");
  const EntryFilter filter = filter_of(line);
  bool first = true;
  // The bracket is written outside reading(), so a missing journal still gives valid JSON, "[" and
  // then "]". Two entries give "[", a line break, the first, a comma and a line break, the second,
  // a line break and "]".
  if (json) context.out << "[";
  reading(context, [&](JournalStore& store) {
    store.each_entry(filter, [&](const Entry& e) {
      if (json) {
        context.out << (first ? "\n" : ",\n") << entry_json(e);
      } else {
        // entry_text ends with a line break, so one more puts an empty line between entries and
        // none before the first.
        context.out << (first ? "" : "\n") << entry_text(e);
      }
      first = false;
    });
    return 0;
  });
  if (json) context.out << (first ? "]\n" : "\n]\n");
}

void stats(Context& context, const CommandLine& line) {
  expect_words(line, 0, 0, "no words after stats");
  const EntryFilter filter = filter_of(line);
  const std::vector<EntrySummary> entries =
      reading(context, [&](JournalStore& store) { return store.list(filter); });
  // The size is the number of readings the filter let through, not the number of cards.
  context.out << card_counts_text(card_counts(entries), entries.size());
}

void add(Context& context, const CommandLine& line) {
  const auto letter = line.option("--spread");
  if (!letter) throw UsageError("expected --spread LETTER and the cards");
  // The spread and the cards are checked before the journal is opened, so a refused reading
  // changes nothing in it.
  const PhysicalReading made = physical_reading(*letter, line.words);
  JournalStore store(context.journal_path, Use::Keep);
  // The time is taken through the frozen_time setting and stored as local text, the form that
  // entry_text.cpp cuts up for display.
  const std::int64_t number =
      store.keep(made.reading, made.printout,
                 platform::journal::local_time_text(
                     platform::journal::journal_clock_s(context.env.pc.frozen_time)));
  context.out << "kept as entry " << std::to_string(number) << "\n";
}

// Has to name the same options that filter_of reads: one missing here is refused before filter_of
// can see it. The export row spells them out again beside its own --json.
constexpr std::string_view kFilters = "--since= --until= --spread= --card=";

// The second field of each row goes to parse_command_line as the allowed options; an empty one
// means that any option is refused. The help lists the commands in this order, and a name is
// matched whole, so a new row is enough to add a command.
constexpr std::array<Command, 9> kCommands = {{
    {"list", kFilters, "[--since DATE] [--until DATE] [--spread LETTER] [--card N]",
     "the entries, newest first: number, date, spread, how it was made, the first cards", list},
    {"show", "--raw", "N [--raw]",
     "entry N: the printout and the note; --raw: the printout's bytes as printed", show},
    {"search", kFilters, "WORD... [filters as for list]",
     "the entries with every word in their printout or their note", search},
    {"note", "", "N TEXT...", "sets the note of entry N (an empty TEXT clears it)", note},
    {"delete", "", "N", "deletes entry N, and its text with it, for good", remove},
    {"print", "", "N", "prints entry N through the printer CORVALET_PRINTER names", print_entry},
    {"export", "--json --since= --until= --spread= --card=", "[--json] [filters as for list]",
     "every entry, oldest first, as plain text or as JSON", export_all},
    {"stats", kFilters, "[filters as for list]",
     "how often each card came, upright and reversed, most often first", stats},
    {"add", "--spread=", "--spread LETTER CARD[r]...",
     "keeps a reading laid out with a deck: a card number for each position, r for reversed", add},
}};

}  // namespace

Entry stored_entry(const Context& context, std::int64_t number) {
  std::optional<Entry> entry =
      reading(context, [number](JournalStore& store) { return store.entry(number); });
  // The optional is empty both for an unknown number and for a missing journal, and both end the
  // same way. After this line it holds an entry.
  if (!entry) no_entry(number);
  return std::move(*entry);
}

// The span looks at a table that lives as long as the program, so pointers to its rows stay good.
std::span<const Command> commands() {
  return kCommands;
}

std::string help_text(std::string_view journal_path) {
  std::string text =
      "usage: corvalet-journal COMMAND [ARGUMENTS]\n"
      "The journal of the readings Corvalet printed with CORVALET_JOURNAL=1 or\n"
      "CORVALET_PRINTER=journal.\n\ncommands:\n";
  for (const Command& c : kCommands) {
    text += "  " + std::string(c.name) + " " + std::string(c.synopsis) + "\n      " +
            std::string(c.summary) + "\n";
  }
  text +=
      "\nDATE is local: YYYY, YYYY-MM or YYYY-MM-DD. LETTER is the spread's key on the\n"
      "main menu (A Star ... K 9 Card). Cards are numbered 1 to 44.\n\n"
      "The journal: ";
  // The path may be empty, since help is given even when no place for the journal was found.
  text +=
      journal_path.empty() ? std::string("(no place: HOME is not set)") : std::string(journal_path);
  text +=
      "\n(CORVALET_JOURNAL_FILE, else $XDG_DATA_HOME/corvalet/journal.sqlite3, else\n"
      "~/.local/share/corvalet/journal.sqlite3). Deleting that file and the files\n"
      "beside it that start with its name deletes the journal.\n\n"
      "exit status: 0 done, 1 the journal could not be read or written (locked,\n"
      "read-only, full), 2 a command line it cannot use, 3 no such entry, 4 not a\n"
      "journal or a newer one (left untouched), 5 the printer failed.\n";
  return text;
}

}  // namespace corvalet::app::journal
