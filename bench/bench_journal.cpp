// SPDX-License-Identifier: GPL-2.0-or-later
// The journal of readings at 100,000 entries: listing, searching and reading
// one entry as the journal command does, and keeping one more printout as a
// print does (the journal opened, checked and written, the log synced).
// The journal is made once, in the build folder, from real printouts of
// random deals of every spread, and kept for later runs.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/journal/entry_text.h"
#include "catalogue/spreads.h"
#include "core/state.h"
#include "platform/journal/card_list.h"
#include "platform/journal/journal_store.h"
#include "platform/journal/sqlite_journal.h"
#include "print/printed_reading.h"
#include "print/printout.h"

namespace {

using namespace corvalet;
namespace pj = platform::journal;

constexpr int kEntries = 100000;

struct Deal {
  platform::PrintedReading reading;
  std::string printout;
};

Deal random_deal(std::mt19937& random) {
  const auto spreads = catalogue::spreads();
  const catalogue::Spread& spread = spreads[random() % spreads.size()];
  State state;
  std::vector<int> deck(44);
  for (int i = 0; i < 44; ++i) deck[static_cast<std::size_t>(i)] = i + 1;
  std::shuffle(deck.begin(), deck.end(), random);
  for (std::size_t k = 0; k < 13; ++k) {
    state.CardNumberN[k] = static_cast<std::int16_t>(deck[k]);
    state.P[k] = static_cast<std::int32_t>(random() % 2 + 1);
  }
  state.deal_time_s = 1767000000 + static_cast<std::int64_t>(random() % 30000000);
  Deal d;
  d.printout = print::printout_text(state, spread);
  d.reading = print::printed_reading(state, spread, InputMode::Keyboard);
  return d;
}

// The journal of 100,000 entries: made through the store's schema, filled in
// one transaction (the store keeps one entry per transaction, as a print does).
const std::string& big_journal() {
  static const std::string path = [] {
    const std::string p = std::string(CORVALET_BINARY_DIR) + "/bench-journal-100k.sqlite3";
    if (std::filesystem::exists(p)) return p;
    const std::string making = p + ".making";
    std::filesystem::remove(making);
    std::mt19937 random(1);
    pj::JournalStore(making, pj::Use::Keep)
        .keep(random_deal(random).reading, "first", "2026-01-01T00:00:00+01:00");
    sqlite3* db = nullptr;
    sqlite3_open(making.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* entry = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO entry (kept_at, spread_letter, spread_name, source, seed_s,"
                       " position_count, cards, note) VALUES (?1, ?2, ?3, 'keyboard', ?4, ?5, ?6,"
                       " ?7)",
                       -1, &entry, nullptr);
    sqlite3_stmt* text = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO printout (entry, bytes) VALUES (?1, ?2)", -1, &text,
                       nullptr);
    for (int i = 1; i < kEntries; ++i) {
      const Deal d = random_deal(random);
      char kept_at[32];
      std::snprintf(kept_at, sizeof kept_at, "20%02d-%02d-%02dT12:00:00+01:00", 16 + i / 10000,
                    1 + i % 12, 1 + i % 28);
      const std::string letter(1, d.reading.spread_letter);
      const std::string cards = pj::card_list_text(d.reading.cards);
      const std::string note = i % 50 == 0 ? "asked about the move " + std::to_string(i) : "";
      sqlite3_bind_text(entry, 1, kept_at, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(entry, 2, letter.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(entry, 3, d.reading.spread_name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(entry, 4, *d.reading.seed_s);
      sqlite3_bind_int(entry, 5, d.reading.position_count);
      sqlite3_bind_text(entry, 6, cards.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(entry, 7, note.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(entry);
      sqlite3_reset(entry);
      sqlite3_bind_int64(text, 1, sqlite3_last_insert_rowid(db));
      sqlite3_bind_blob(text, 2, d.printout.data(), static_cast<int>(d.printout.size()),
                        SQLITE_TRANSIENT);
      sqlite3_step(text);
      sqlite3_reset(text);
    }
    sqlite3_finalize(entry);
    sqlite3_finalize(text);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::filesystem::rename(making, p);
    return p;
  }();
  return path;
}

// `list` of the whole journal: opened, read and every line formatted.
void journal_list(benchmark::State& state) {
  const std::string& path = big_journal();
  for (auto _ : state) {
    pj::JournalStore store(path, pj::Use::Read);
    std::size_t bytes = 0;
    store.list({}, [&bytes](const auto& e) { bytes += app::journal::summary_line(e).size(); });
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(journal_list)->Unit(benchmark::kMillisecond);

void journal_list_one_card(benchmark::State& state) {
  const std::string& path = big_journal();
  for (auto _ : state) {
    pj::JournalStore store(path, pj::Use::Read);
    std::size_t found = 0;
    store.list({.card = 17}, [&found](const auto&) { ++found; });
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(journal_list_one_card)->Unit(benchmark::kMillisecond);

// `search`: a word of one card's printed lines (a tenth or so of the
// entries), two words, and a word of a few notes.
void journal_search(benchmark::State& state, std::vector<std::string> words) {
  const std::string& path = big_journal();
  std::size_t found = 0;
  for (auto _ : state) {
    pj::JournalStore store(path, pj::Use::Read);
    std::size_t bytes = 0;
    found = 0;
    store.search(words, {}, [&](const auto& e) {
      bytes += app::journal::summary_line(e).size();
      ++found;
    });
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(journal_search, common_word, std::vector<std::string>{"spread"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(journal_search, card_word, std::vector<std::string>{"hierophant"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(journal_search, two_words, std::vector<std::string>{"hierophant", "tower"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(journal_search, note_word, std::vector<std::string>{"move"})
    ->Unit(benchmark::kMillisecond);

void journal_show(benchmark::State& state) {
  const std::string& path = big_journal();
  for (auto _ : state) {
    pj::JournalStore store(path, pj::Use::Read);
    benchmark::DoNotOptimize(app::journal::entry_text(*store.entry(54321)).size());
  }
}
BENCHMARK(journal_show)->Unit(benchmark::kMillisecond);

// What keeping adds to a print: the journal the program keeps in, on a copy
// of the 100,000 entries.
void journal_keep_one_printout(benchmark::State& state) {
  const std::string copy = big_journal() + ".keep";
  std::filesystem::copy_file(big_journal(), copy,
                             std::filesystem::copy_options::overwrite_existing);
  const auto journal = pj::make_sqlite_journal({.path = copy});
  std::mt19937 random(2);
  const Deal d = random_deal(random);
  for (auto _ : state) {
    if (!journal->keep(d.reading, d.printout).kept) state.SkipWithError("not kept");
  }
  std::filesystem::remove(copy);
  std::filesystem::remove(copy + "-wal");
  std::filesystem::remove(copy + "-shm");
}
BENCHMARK(journal_keep_one_printout)->Unit(benchmark::kMillisecond);

// Deleting one entry for good: the word indexes merged, the log emptied.
void journal_delete_one(benchmark::State& state) {
  const std::string copy = big_journal() + ".delete";
  std::filesystem::copy_file(big_journal(), copy,
                             std::filesystem::copy_options::overwrite_existing);
  std::int64_t number = 1000;
  for (auto _ : state) {
    pj::JournalStore store(copy, pj::Use::Change);
    benchmark::DoNotOptimize(store.remove(number++).found);
  }
  std::filesystem::remove(copy);
}
BENCHMARK(journal_delete_one)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
