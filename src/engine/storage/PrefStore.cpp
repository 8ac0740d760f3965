/*
 * All preferences live in memory in `values`; SQLite is read at the start and written on Commit.
 * Set and Delete note the touched keys in `changed`, and Commit writes just those, keeping them
 * for another try if it fails. The constructor loads the file and refreshes a backup, or else
 * falls back: a damaged file is set aside and replaced from the backup, while one that cannot be
 * reached is read as a snapshot. A null `database` means that the next Commit with changes has to
 * open a connection.
 */
#include "engine/storage/PrefStore.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& text) : std::runtime_error(text), code(code) {}

    /// As opposed to a sound file that cannot be reached just now.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

fs::path BackupOf(const fs::path& file) { return WithSuffix(file, ".good"); }

}  // namespace

/// One connection. Every failure throws DatabaseError.
class PrefStore::Database {
public:
    enum class Access { ReadWrite, Snapshot };

    Database(const fs::path& file, Access access) {
        // "Immutable" reads a file even from a folder where SQLite can make no journal.
        std::string name = "file:";
        // These three characters have a meaning in a URI and must be escaped: "50%#1.db" becomes
        // "50%25%231.db".
        for (char c : file.string())
            name += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02x}", c) : std::string(1, c);
        name += access == Access::Snapshot ? "?immutable=1" : "";
        const int flags =
            access == Access::Snapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
        // SQLite usually hands back a connection even when opening fails. It is taken over before
        // the check, so that it gets closed and Check can read its message.
        connection.reset(opened);
        Check(code);
        // The `value` column has no declared type, so SQLite keeps integers, floats and text as
        // they were bound, and ReadAll can tell them apart. A snapshot is read-only and skips all
        // this.
        if (access == Access::ReadWrite)
            Execute(
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }

    Values ReadAll() {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        // A sound database answers with the single row "ok"; the argument 1 stops the check at the
        // first problem.
        if (!Next(check) || Text(check, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "its pages do not add up");

        Values values;
        const Statement rows = Prepare("SELECT key, value FROM prefs");
        while (Next(rows)) {
            // The stored type picks the variant's alternative. Nulls and blobs have none, so their
            // keys are left out.
            switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: values[Text(rows, 0)] = std::int64_t(sqlite3_column_int64(rows.get(), 1)); break;
            case SQLITE_FLOAT: values[Text(rows, 0)] = sqlite3_column_double(rows.get(), 1); break;
            case SQLITE_TEXT: values[Text(rows, 0)] = Text(rows, 1); break;
            default: break;
            }
        }
        return values;
    }

    /// Keys that `values` lacks are deleted. After a failure, closing the connection rolls back.
    void Write(const std::set<std::string, std::less<>>& keys, const Values& values) {
        // IMMEDIATE takes the write lock now, so a database locked by another connection fails
        // here, before any change is made.
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            const bool present = found != values.end();
            const Statement statement =
                Prepare(present ? "INSERT OR REPLACE INTO prefs VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
            // The key is parameter 1 in both statements, while parameter 2 exists only in the
            // INSERT.
            Bind(statement, 1, key);
            if (present) std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
            Next(statement);
        }
        Execute("COMMIT");
    }

    /// Leaves an older copy in place unless the new one is whole.
    void CopyTo(const fs::path& target) {
        const fs::path draft = WithSuffix(target, ".new");
        std::error_code ignored;
        // VACUUM INTO fails if its target already holds data, so a draft left by an interrupted
        // copy has to go first.
        fs::remove(draft, ignored);
        const Statement copy = Prepare("VACUUM INTO ?");
        Bind(copy, 1, draft.string());
        // The step's code is compared and not passed to Check, so that a copy that fails here, as
        // on a full disk, does not turn a good start into a failed one.
        if (sqlite3_step(copy.get()) == SQLITE_DONE) fs::rename(draft, target, ignored);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Check(int code) const {
        // sqlite3_step reports success as SQLITE_ROW or SQLITE_DONE, so these are not errors
        // either.
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
            throw DatabaseError(code, sqlite3_errmsg(connection.get()));
    }
    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }
    bool Next(const Statement& statement) {
        const int code = sqlite3_step(statement.get());
        Check(code);
        return code == SQLITE_ROW;
    }
    void Bind(const Statement& s, int at, std::int64_t value) { Check(sqlite3_bind_int64(s.get(), at, value)); }
    void Bind(const Statement& s, int at, double value) { Check(sqlite3_bind_double(s.get(), at, value)); }
    void Bind(const Statement& s, int at, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so `value` need not outlive the call.
        Check(sqlite3_bind_text(s.get(), at, value.data(), int(value.size()), SQLITE_TRANSIENT));
    }
    static std::string Text(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        // The length is asked for after the text, since the conversion to text can change it.
        // Using it keeps NUL characters inside a value.
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
    }

    // sqlite3_close refuses while statements are unfinalized, so no Statement may outlive the
    // connection; here they are all locals of the methods.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

PrefStore::PrefStore(const fs::path& folder) {
    if (folder.empty()) return;
    file = folder / "prefs.db";
    std::error_code error;
    fs::create_directories(folder, error);
    // A missing file has no size of 0: file_size returns its error value, so a first start goes on
    // to Load, which creates the database.
    try {
        // SQLite would take an emptied file for a new save, and the good copy would be overwritten.
        if (fs::file_size(file, error) == 0 && fs::exists(BackupOf(file), error))
            throw DatabaseError(SQLITE_CORRUPT, "it is empty");
        Load();
    } catch (const DatabaseError& problem) {
        // The connection is closed first, so that Recover does not move files that are still open.
        database.reset();
        if (problem.MeansDamage())
            Recover(problem.what());
        else
            LoadSnapshot(file);
    }
}

// The destructor is defined here because unique_ptr needs the complete Database type, which the
// header only declares.
PrefStore::~PrefStore() = default;

void PrefStore::Load() {
    database = std::make_unique<Database>(file, Database::Access::ReadWrite);
    // Reading comes before copying, so only a file that passed its check replaces the backup.
    values = database->ReadAll();
    database->CopyTo(BackupOf(file));
}

bool PrefStore::LoadSnapshot(const fs::path& source) {
    try {
        // `values` is assigned only once ReadAll has returned, so a failure leaves it as it was.
        values = Database(source, Database::Access::Snapshot).ReadAll();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

void PrefStore::Recover(std::string_view cause) {
    std::error_code ignored;
    fs::path aside;
    // Takes the first free number: if ".unreadable-1" exists, the file becomes ".unreadable-2",
    // and earlier ones are kept.
    for (int n = 1; aside.empty() || fs::exists(aside, ignored); ++n)
        aside = WithSuffix(file, fmt::format(".unreadable-{}", n));
    // The "-wal" and "-shm" files belong to the old database and must not be left beside the new
    // one. A part that does not exist is skipped through the ignored error.
    for (const char* part : {"", "-wal", "-shm"}) fs::rename(WithSuffix(file, part), WithSuffix(aside, part), ignored);

    const bool restored = LoadSnapshot(BackupOf(file));
    Log::Notice(fmt::format("the save could not be read ({}) and was set aside as {}; {}", cause, aside.string(),
                            restored ? "the copy from the last good start is restored" : "starting afresh"));
    // The new file starts empty, so each restored value has to count as changed. With nothing
    // restored, Commit returns at once and the file is created by a later one.
    for (const auto& entry : values) changed.insert(entry.first);
    Commit();
}

const PrefValue* PrefStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    // Variants are equal only if their types match too, so replacing the integer 1 with the float
    // 1.0 is still a change.
    if (const PrefValue* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void PrefStore::Delete(std::string_view key) {
    // A key that is in `changed` but not in `values` is what tells Write to delete the row.
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

bool PrefStore::Commit() {
    // Without a file there is nothing to write, so the changes are dropped and the commit counts
    // as done.
    if (file.empty()) changed.clear();
    if (changed.empty()) return true;
    try {
        std::error_code ignored;
        if (!database) fs::create_directories(file.parent_path(), ignored);
        if (!database) database = std::make_unique<Database>(file, Database::Access::ReadWrite);
        database->Write(changed, values);
    } catch (const DatabaseError& problem) {
        // Closing the connection rolls back a half-done transaction. `changed` stays as it is, so
        // the next Commit writes the whole set again through a new connection.
        database.reset();
        // `failing` limits the notice to the first of a series of failures and allows one more
        // when saving works again.
        if (!std::exchange(failing, true))
            Log::Notice(
                fmt::format("cannot save to {} ({}); playing on and trying again", file.string(), problem.what()));
        return false;
    }
    changed.clear();
    if (std::exchange(failing, false)) Log::Notice("saving works again");
    return true;
}

}  // namespace Engine
