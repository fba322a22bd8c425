#pragma once
// The named local store: a persistent keyed record per name. Each store is one JSON object in
// one file, <folder>/<name>.json, a key per field. Writing out is atomic (a temporary file of a
// name no other write uses, flush, rename), so a crash or a full disk leaves the previous file
// whole. A file that cannot be read or parsed, or that is larger or nested deeper than any record
// (kMaxRecordBytes, kMaxRecordDepth), is moved aside beside the store (<name>.json.bad-<n>),
// logged, and the store reads as empty. Only flush() writes; a record changed and not flushed is
// gone with the provider.
#include <sys/types.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/log.h"

namespace vm {

using Json = nlohmann::json;

// A record file larger than this, or with lists and objects nested deeper, is not a record.
inline constexpr size_t kMaxRecordBytes = 16u << 20;
inline constexpr int kMaxRecordDepth = 64;

// Every log line of a write-out that failed holds these words.
inline constexpr std::string_view kNotWritten = "record not written";

// The bytes of a record file as a record: a JSON object within the bounds above. nullopt with
// `why` set otherwise. Nothing is built from bytes that break the bounds.
std::optional<Json> parseRecord(std::string_view bytes, std::string& why);
// The text a record is written as.
std::string recordText(const Json& record);

// A store name ends up in a file name or a storage key, so it may hold only [A-Za-z0-9_.-], not
// start with '.' and have 1 to 100 characters: it can never climb out of its folder or hide.
bool isSafeStoreName(std::string_view name);
// A name as it can go into one log line: quoted, other bytes escaped, long ones cut short.
std::string printableStoreName(std::string_view name);

class Store {
public:
    virtual ~Store() = default;
    virtual size_t size() const = 0;  // number of keys; 0 holds nothing
    virtual const Json* get(std::string_view key) const = 0;  // null when absent
    virtual void set(std::string_view key, Json value) = 0;
    virtual const Json& record() const = 0;  // the whole record, a JSON object
    virtual bool flush() = 0;  // writes the record out; false (and logged) when that failed
    virtual void clear() = 0;  // empties the record and its file
};

class StoreProvider {
public:
    virtual ~StoreProvider() = default;
    // The store of that name; the same object for the same name while the provider lives.
    virtual Store& open(std::string_view name) = 0;
    // Writes `record` as a new store that never replaces one already there: the first free name
    // of `name`, `name`-2, `name`-3, ... Returns the name it took, or nullopt (logged) when it
    // could not be written whole.
    virtual std::optional<std::string> keepCopy(std::string_view name, const Json& record) = 0;
};

// What every store keeps in memory, wherever it writes out: its record, and log lines under its
// name.
class RecordKeeper : public Store {
public:
    size_t size() const override { return record_.size(); }
    const Json& record() const override { return record_; }
    const Json* get(std::string_view key) const override;
    void set(std::string_view key, Json value) override { record_[std::string(key)] = std::move(value); }

protected:
    RecordKeeper(std::string name, DebugLog& log) : name_(std::move(name)), log_(log) {}
    void say(const std::string& what) { log_.line("store " + name_ + ": " + what); }
    // Logs a failed write-out (kNotWritten, then why) and gives false.
    bool fail(const std::string& what);

    std::string name_;
    DebugLog& log_;
    Json record_ = Json::object();
};

// Stores by name: the same object for the same name, and a name that is not safe
// (isSafeStoreName) gives a store that lives in memory only; the log says why.
class NamedStores : public StoreProvider {
public:
    ~NamedStores() override;
    Store& open(std::string_view name) override;

protected:
    explicit NamedStores(DebugLog& log) : log_(log) {}
    // The store of a name; memoryOnly for a name that is not safe.
    virtual std::unique_ptr<Store> make(const std::string& name, bool memoryOnly) = 0;
    DebugLog& log_;

private:
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores_;
};

// The few file operations a store makes, so that a test can make the disk fail. Each returns
// what the system call of the same name returns, with errno set on failure.
class FileLayer {
public:
    virtual ~FileLayer() = default;
    virtual int createNew(const char* path);  // open(O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW)
    virtual ssize_t write(int fd, const void* data, size_t n);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int link(const char* from, const char* to);
    virtual int unlink(const char* path);
    // The layer of the real file system.
    static FileLayer& system();
};

// A disk that fills up: writes succeed for the first `budget` bytes in all, then fail with
// `error` (ENOSPC, EIO, ...), the write that crosses the limit writing only what fits.
class FillingDisk : public FileLayer {
public:
    FillingDisk(size_t budget, int error) : left_(budget), error_(error) {}
    ssize_t write(int fd, const void* data, size_t n) override;
    size_t written() const { return written_; }
    void refill(size_t budget) {  // as a new disk with that much room
        left_ = budget;
        written_ = 0;
    }

private:
    size_t left_;
    int error_;
    size_t written_ = 0;
};

// Stores in files under one folder.
class FileStores : public NamedStores {
public:
    FileStores(std::string folder, DebugLog& log, FileLayer& files = FileLayer::system());
    ~FileStores() override;
    std::optional<std::string> keepCopy(std::string_view name, const Json& record) override;
    const std::string& folder() const { return folder_; }
    // The default folder: $XDG_DATA_HOME/vellmora, else $HOME/.local/share/vellmora (each only
    // when absolute), else ./vellmora-data.
    static std::string defaultFolder();

protected:
    std::unique_ptr<Store> make(const std::string& name, bool memoryOnly) override;

private:
    std::string folder_;
    FileLayer& files_;
};

}  // namespace vm
