/*
 * Keeps the preferences in memory and copies their changes to an SQLite file through a worker. The
 * getters and setters touch just the maps in Store, without a lock. Commit moves the pending
 * changes into a numbered batch for the writer, and MarkSaved publishes the finished number under
 * savedMutex to wake AwaitSaved. Open has to come before the getters and setters, which go
 * straight to store.
 */
#include "engine/system/prefs.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <variant>

#include "engine/system/log.h"
#include "engine/system/worker.h"

namespace engine {
namespace {

/// The empty alternative stands for a deleted key.
using Value = std::variant<std::monostate, int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Members are destroyed last to first, so the writer goes before the database that its jobs use.
struct Store {
  explicit Store(const std::string& path) : database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    database.exec(
        "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    for (SQLite::Statement rows(database, "SELECT key, value FROM prefs"); rows.executeStep();) {
      const SQLite::Column stored = rows.getColumn(1);
      Value& value = values[rows.getColumn(0).getString()];
      // The value column has no declared type, so SQLite gives back the kind that Save bound: 2
      // returns as an int, 2.0 as a float.
      if (stored.isInteger())
        value = stored.getInt();
      else if (stored.isFloat())
        value = static_cast<float>(stored.getDouble());
      else
        value = stored.getString();
    }
  }

  // The batch goes in as one transaction; if a statement throws, the transaction's destructor
  // rolls all of it back.
  void Save(const Values& batch) {
    SQLite::Transaction transaction(database);
    for (const auto& [key, value] : batch) {
      const bool deleted = std::holds_alternative<std::monostate>(value);
      SQLite::Statement change(
          database, deleted ? "DELETE FROM prefs WHERE key = ?" : "REPLACE INTO prefs VALUES (?, ?)");
      change.bind(1, key);
      if (const auto* whole = std::get_if<int>(&value)) change.bind(2, *whole);
      if (const auto* real = std::get_if<float>(&value)) change.bind(2, double{*real});
      if (const auto* text = std::get_if<std::string>(&value)) change.bind(2, *text);
      change.exec();
    }
    transaction.commit();
  }

  SQLite::Database database;
  Values values, changes;
  Worker writer;
};
std::unique_ptr<Store> store;

/// Batches handed to the writer, and those it has finished. A batch that failed to save counts as finished,
/// so that nobody waits for it for ever; the failure is logged.
std::atomic<std::uint64_t> batchesCommitted = 0;
std::mutex savedMutex;
std::condition_variable savedChanged;
std::uint64_t batchesSaved = 0;
/// While no store is open, nothing waits.
bool storeClosed = true;

void MarkSaved(std::uint64_t batch) {
  {
    const std::lock_guard lock(savedMutex);
    batchesSaved = std::max(batchesSaved, batch);
  }
  savedChanged.notify_all();
}

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = store->values.find(key);
  // A deleted key holds the empty alternative, so get_if gives null for it, as it does for a value
  // of another type.
  const T* value = found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
  // A new key starts as the empty alternative, so deleting an unknown key queues nothing. Setting
  // a key to 1 and then to 2 before a commit leaves one change, 2.
  Value& held = store->values[std::string(key)];
  if (held != value) store->changes[std::string(key)] = held = value;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}
void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Prefs::DeleteKey(std::string_view key) { Set(key, {}); }

bool Prefs::HasKey(std::string_view key) {
  const auto found = store->values.find(key);
  return found != store->values.end() && !std::holds_alternative<std::monostate>(found->second);
}

void Prefs::DeleteAll() {
  // The keys are already in the map, so Set adds no entry and the loop's iterator stays valid.
  for (const auto& [key, value] : store->values) Set(key, {});
}

void Prefs::Open(const std::string& path) {
  try {
    store = std::make_unique<Store>(path);
  } catch (const SQLite::Exception& damage) {
    Log::Warning(std::string("The preferences are damaged and were set aside: ") + damage.what());
    std::rename(path.c_str(), (path + ".damaged").c_str());
    // These side files belong to the database just renamed, and the new one must not start from
    // them.
    for (const char* suffix : {"-wal", "-shm"}) std::remove((path + suffix).c_str());
    store = std::make_unique<Store>(path);
  }
  const std::lock_guard lock(savedMutex);
  storeClosed = false;
}

std::uint64_t Prefs::Batch() { return batchesCommitted + 1; }

void Prefs::AwaitSaved(std::uint64_t batch) {
  std::unique_lock lock(savedMutex);
  // A batch that is never committed, because the main thread itself waits, must not hold a service for ever.
  constexpr auto kLongestWait = std::chrono::seconds(10);
  if (!savedChanged.wait_for(lock, kLongestWait, [batch] { return storeClosed || batchesSaved >= batch; })) {
    // Released first, so that MarkSaved need not wait while the warning is written.
    lock.unlock();
    Log::Warning("Went on without waiting longer for the preferences to reach the disk.");
  }
}

void Prefs::Commit() {
  const std::uint64_t number = ++batchesCommitted;
  if (store->changes.empty()) {
    bool idle = false;
    {
      const std::lock_guard lock(savedMutex);
      // With 4 saved, an empty batch 5 is idle. An empty batch 6 must queue behind 5, or marking
      // it would release those who wait for 5.
      idle = batchesSaved + 1 == number;
    }
    // With nothing on its way to the disk, an empty batch is saved as soon as it is made.
    if (idle) return MarkSaved(number);
  }
  // The job holds the raw pointer because store.reset() empties store before it destroys the
  // object, so a job that runs during the destruction could not go through store.
  store->writer.Add([held = store.get(), batch = std::exchange(store->changes, {}), number] {
    try {
      if (!batch.empty()) held->Save(batch);
    } catch (...) {
      Log::CurrentException("saving the preferences");
    }
    MarkSaved(number);
  });
}

void Prefs::Close() {
  Commit();
  store.reset();
  {
    const std::lock_guard lock(savedMutex);
    storeClosed = true;
    // Brings the two counts level, so that the first commit after another Open finds nothing on
    // its way.
    batchesSaved = batchesCommitted;
  }
  savedChanged.notify_all();
}

}  // namespace engine
