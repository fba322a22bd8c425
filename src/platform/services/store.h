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

private:
    size_t left_;
    int error_;
    size_t written_ = 0;
};

// Stores in files under one folder.
class FileStores : public StoreProvider {
public:
    FileStores(std::string folder, DebugLog& log, FileLayer& files = FileLayer::system());
    ~FileStores() override;
    // A name that is not a safe file name ([A-Za-z0-9_.-], not starting with '.', at most 100
    // characters) gives a store that lives in memory only; the log says why.
    Store& open(std::string_view name) override;
    std::optional<std::string> keepCopy(std::string_view name, const Json& record) override;
    const std::string& folder() const { return folder_; }
    // The default folder: $XDG_DATA_HOME/vellmora, else $HOME/.local/share/vellmora (each only
    // when absolute), else ./vellmora-data.
    static std::string defaultFolder();

private:
    std::string folder_;
    DebugLog& log_;
    FileLayer& files_;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores_;
};

}  // namespace vm
