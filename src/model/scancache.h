#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

struct sqlite3;

// What scans computed about files, kept across runs in an SQLite database so that an unchanged
// file is not read or decoded again. An entry is found only while the file keeps its device,
// inode, size, modification and change times, and path. The cache never decides alone that two
// files are copies: callers still compare what the scan saw with the disk before acting.
class ScanCache {
public:
    // Which file, with which content, an entry stands for.
    struct Key {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0; // nanoseconds since the epoch
        qint64 changedNs = 0; // the inode's change time, which no program can set back
        QByteArray path; // the path's bytes on disk

        friend bool operator==(const Key&, const Key&) = default;
    };

    // What is known of one file; an empty field was not computed.
    struct Entry {
        QByteArray sha256; // of the whole file
        QByteArray payloadDigest; // of the audio payload
        std::vector<quint32> fingerprint;
        double durationSeconds = 0; // with the fingerprint
        int peak = 0; // with the fingerprint
        QByteArray audioProperties; // the caller's own encoding

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // The path, the size in bytes and the number of entries of a cache database.
    struct Info {
        QString path;
        qint64 bytes = 0;
        qint64 entries = 0;
    };

    // Entries not looked up or stored for this many days are dropped when a cache opens.
    static constexpr int keepDays = 90;
    // At most this many entries are kept; the ones seen least recently go first.
    static constexpr qint64 maxEntries = 1'000'000;

    // $XDG_CACHE_HOME/tessarin/cache.sqlite, or ~/.cache/… when the variable is unset.
    static QString defaultPath();

    // The key of the file at path as it is now; no value when it cannot be queried or is not a
    // regular file.
    static std::optional<Key> keyOf(const QString& path);

    // Opens the cache at path, creating it when missing and rebuilding it when damaged. When it
    // cannot be used (locked by another program, an unwritable place), the cache is bypassed:
    // lookups find nothing and stores do nothing. note() then says why.
    explicit ScanCache(const QString& path = defaultPath());
    ~ScanCache();
    ScanCache(const ScanCache&) = delete;
    ScanCache& operator=(const ScanCache&) = delete;

    // True while lookups and stores reach the database.
    bool isUsable() const;
    // What went wrong with the cache, for the scan's notes; empty when nothing did.
    QString note() const;

    // The entry stored under exactly this key.
    std::optional<Entry> find(const Key& key);
    // Stores the entry's non-empty fields under the key, keeping fields stored earlier that
    // this entry leaves empty. Entries of the same path under an older key are replaced.
    void store(const Key& key, const Entry& entry);

    // The cache database's path, size and entry count; zero counts when it does not exist.
    static Info info(const QString& path = defaultPath());
    // Empties the cache; the error text on failure, empty on success.
    static QString clear(const QString& path = defaultPath());

private:
    enum class OpenResult { Opened, Damaged, Bypassed };
    OpenResult open();
    void bypass(const QString& why);
    void dropOld();

    QString m_path;
    sqlite3* m_db = nullptr;
    QString m_note;
    mutable QMutex m_lock;
};
