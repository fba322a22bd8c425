#include "platform/services/store.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace vm {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- the file layer

int FileLayer::createNew(const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
}
ssize_t FileLayer::write(int fd, const void* data, size_t n) { return ::write(fd, data, n); }
int FileLayer::fsync(int fd) { return ::fsync(fd); }
int FileLayer::close(int fd) { return ::close(fd); }
int FileLayer::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileLayer::link(const char* from, const char* to) { return ::link(from, to); }
int FileLayer::unlink(const char* path) { return ::unlink(path); }

FileLayer& FileLayer::system() {
    static FileLayer real;
    return real;
}

ssize_t FillingDisk::write(int fd, const void* data, size_t n) {
    if (left_ == 0) {
        errno = error_;
        return -1;
    }
    size_t now = n < left_ ? n : left_;
    ssize_t done = FileLayer::write(fd, data, now);
    if (done > 0) {
        left_ -= size_t(done);
        written_ += size_t(done);
    }
    return done;
}

// ---------------------------------------------------------------- reading a record

namespace {

// Whether lists and objects in JSON text nest no deeper than `limit`, found without building
// anything; brackets inside strings do not count. Malformed text is left to the parser.
bool nestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// Parser messages quote the bytes they stopped at; those stay out of the log line.
std::string plainText(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return s;
}

}  // namespace

std::optional<Json> parseRecord(std::string_view bytes, std::string& why) {
    if (bytes.size() > kMaxRecordBytes) {
        why = "larger than " + std::to_string(kMaxRecordBytes) + " bytes";
        return std::nullopt;
    }
    if (!nestsWithin(bytes, kMaxRecordDepth)) {
        why = "nested deeper than " + std::to_string(kMaxRecordDepth);
        return std::nullopt;
    }
    try {
        Json j = Json::parse(bytes);
        if (j.is_object()) return j;
        why = std::string("holds a JSON ") + j.type_name() + ", not an object";
    } catch (const Json::exception& e) {
        why = plainText(e.what());
    }
    return std::nullopt;
}

bool isSafeStoreName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string printableStoreName(std::string_view name) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (size_t i = 0; i < name.size() && i < 60; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += char(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (name.size() > 60) out += "...";
    return out + "\"";
}

// The text a record is written as. Strings the game set may hold bytes that are not UTF-8; they
// are written replaced rather than failing the whole record.
std::string recordText(const Json& record) {
    return record.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

const Json* RecordKeeper::get(std::string_view key) const {
    auto it = record_.find(std::string(key));
    return it == record_.end() ? nullptr : &*it;
}

bool RecordKeeper::fail(const std::string& what) {
    say(std::string(kNotWritten) + ", " + what);
    return false;
}

NamedStores::~NamedStores() = default;

Store& NamedStores::open(std::string_view name) {
    auto it = stores_.find(name);
    if (it != stores_.end()) return *it->second;
    bool safe = isSafeStoreName(name);
    if (!safe)
        log_.line("store " + printableStoreName(name) +
                  ": the name is not a safe file name ([A-Za-z0-9_.-], not starting with '.', "
                  "1 to 100 characters); kept in memory only");
    std::string key(name);
    auto store = make(key, !safe);
    Store& s = *store;
    stores_.emplace(std::move(key), std::move(store));
    return s;
}

namespace {

std::string errnoText(int e) { return std::strerror(e); }

fs::path storeFile(const std::string& folder, std::string_view name) {
    return fs::path(folder) / (std::string(name) + ".json");
}

// Temporary files are named <file>.tmp-<pid>-<n>: no two writes, in this process or another,
// ever use the same one, so nothing left at one of those names can block a write.
const char kTempMark[] = ".tmp";

fs::path freshTempName(const fs::path& file) {
    static unsigned long long next = 0;
    fs::path tmp = file;
    tmp += std::string(kTempMark) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++next);
    return tmp;
}

// Removes what earlier writes left at temporary names of `file`: every one but those of another
// process still running (it may be writing now). Returns what could not be removed.
std::string removeStaleTemps(const fs::path& file) {
    std::string left;
    std::error_code ec;
    const std::string prefix = file.filename().string() + kTempMark;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        std::string rest = name.substr(prefix.size());
        if (!rest.empty() && rest[0] != '-') continue;  // another file that happens to start so
        if (rest.size() > 1) {
            long pid = std::strtol(rest.c_str() + 1, nullptr, 10);
            if (pid > 0 && pid != ::getpid() && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)) continue;
        }
        std::error_code rm;
        fs::remove(entry.path(), rm);  // a file, a link itself, or an empty folder
        if (rm) left += (left.empty() ? "" : ", ") + name + " (" + rm.message() + ")";
    }
    return left;
}

// Writes `text` to a new temporary file beside `file` and syncs it. Returns its name, or an
// empty path with `error` set (and nothing left behind).
fs::path writeTemp(FileLayer& files, const fs::path& file, const std::string& text, std::string& error) {
    fs::path tmp = freshTempName(file);
    int fd = files.createNew(tmp.c_str());
    if (fd < 0) {
        error = "cannot create " + tmp.string() + ": " + errnoText(errno);
        return {};
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        ssize_t n = files.write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            ok = false;
        } else {
            done += size_t(n);
        }
    }
    ok = ok && files.fsync(fd) == 0;
    int e = errno;
    if (files.close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        files.unlink(tmp.c_str());
        error = "cannot write " + tmp.string() + ": " + errnoText(e);
        return {};
    }
    return tmp;
}

// A rename or link is durable only once the folder itself is on disk. Some file systems cannot
// sync a folder (EINVAL); the record has been written all the same.
bool syncFolder(const std::string& folder, std::string& error) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = "cannot open folder " + folder + " to sync it: " + errnoText(errno);
        return false;
    }
    bool synced = ::fsync(dir) == 0 || errno == EINVAL;
    int e = errno;
    ::close(dir);
    if (!synced) error = "cannot sync folder " + folder + ": " + errnoText(e);
    return synced;
}

class FileStore : public RecordKeeper {
public:
    // A store backed by <folder>/<name>.json, or one that lives in memory only.
    FileStore(std::string name, std::string folder, bool memoryOnly, DebugLog& log, FileLayer& files)
        : RecordKeeper(std::move(name), log), folder_(std::move(folder)), memoryOnly_(memoryOnly), files_(files) {
        if (!memoryOnly_) load();
    }

    bool flush() override {
        if (memoryOnly_) return fail("the store is kept in memory only");
        if (keepOff_) return fail("the unreadable record at " + file().string() + " could not be moved aside");
        std::error_code ec;
        fs::create_directories(folder_, ec);
        if (ec) return fail("cannot create folder " + folder_ + ": " + ec.message());
        std::string error;
        fs::path tmp = writeTemp(files_, file(), recordText(record_), error);
        if (tmp.empty()) return fail(error);
        if (files_.rename(tmp.c_str(), file().c_str()) != 0) {
            int e = errno;
            files_.unlink(tmp.c_str());
            return fail("cannot replace " + file().string() + ": " + errnoText(e));
        }
        if (!syncFolder(folder_, error)) return fail(error);
        return true;
    }

    void clear() override {
        record_ = Json::object();
        if (memoryOnly_ || keepOff_) return;
        std::error_code ec;
        fs::remove(file(), ec);  // a missing file is no error
        if (ec) say("cannot remove " + file().string() + ": " + ec.message());
    }

private:
    fs::path file() const { return storeFile(folder_, name_); }

    void load() {
        fs::path path = file();
        std::error_code ec;
        if (fs::is_directory(folder_, ec)) {
            std::string left = removeStaleTemps(path);
            if (!left.empty()) say("cannot remove old temporary files: " + left);
        }
        auto st = fs::status(path, ec);
        if (st.type() == fs::file_type::not_found) return;  // a new store
        if (ec) {
            say("cannot look at " + path.string() + ": " + ec.message() + "; the store is kept in memory only");
            keepOff_ = true;  // do not write over what could not even be looked at
            return;
        }
        std::string reason;
        if (!fs::is_regular_file(st)) {
            reason = "not a regular file";
        } else {
            // Up to one byte past the bound, so a file too large is told from one just large
            // enough, and never more, whatever its size says or becomes meanwhile.
            std::ifstream in(path, std::ios::binary);
            std::error_code sizeError;
            uintmax_t size = fs::file_size(path, sizeError);
            std::string bytes(size_t(std::min<uintmax_t>(sizeError ? 0 : size, kMaxRecordBytes) + 1), '\0');
            in.read(bytes.data(), std::streamsize(bytes.size()));
            if (in.bad() || !in.is_open()) {
                reason = "cannot be read";
            } else {
                bytes.resize(size_t(in.gcount()));
                if (auto record = parseRecord(bytes, reason)) {
                    record_ = std::move(*record);
                    return;
                }
            }
        }
        moveAside(reason);
    }

    // Keeps the bytes of an unreadable record beside the store, under the first free
    // <name>.json.bad-<n>, so the store can start again empty without losing anything.
    void moveAside(const std::string& reason) {
        fs::path path = file();
        int err = EEXIST;
        for (int n = 1; n < 100000; ++n) {
            fs::path bad = path;
            bad += ".bad-" + std::to_string(n);
            std::error_code ec;
            if (fs::symlink_status(bad, ec).type() != fs::file_type::not_found) continue;
            if (::rename(path.c_str(), bad.c_str()) != 0) {
                err = errno;
                break;
            }
            say("unreadable record moved aside to " + bad.filename().string() + ": " + reason);
            return;
        }
        say("unreadable record at " + path.string() + " could not be moved aside (" + errnoText(err) +
            "): " + reason + "; the store is kept in memory only");
        keepOff_ = true;
    }

    std::string folder_;
    bool memoryOnly_;
    FileLayer& files_;
    bool keepOff_ = false;  // the file holds something that could not be moved aside: leave it be
};

}  // namespace

FileStores::FileStores(std::string folder, DebugLog& log, FileLayer& files)
    : NamedStores(log), folder_(std::move(folder)), files_(files) {
    if (folder_.empty()) folder_ = ".";
}

FileStores::~FileStores() = default;

std::unique_ptr<Store> FileStores::make(const std::string& name, bool memoryOnly) {
    return std::make_unique<FileStore>(name, folder_, memoryOnly, log_, files_);
}

std::optional<std::string> FileStores::keepCopy(std::string_view name, const Json& record) {
    auto failed = [&](const std::string& why) -> std::optional<std::string> {
        log_.line("store " + printableStoreName(name) + ": copy " + std::string(kNotWritten) + ", " + why);
        return std::nullopt;
    };
    // The longest name it may take must be safe too.
    if (!isSafeStoreName(std::string(name) + "-99999")) return failed("the name is not a safe file name");
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return failed("cannot create folder " + folder_ + ": " + ec.message());
    std::string error;
    fs::path tmp = writeTemp(files_, storeFile(folder_, name), recordText(record), error);
    if (tmp.empty()) return failed(error);
    // A link to a name that is taken fails: the copy never replaces an earlier one.
    for (int n = 1; n < 100000; ++n) {
        std::string taken = n == 1 ? std::string(name) : std::string(name) + "-" + std::to_string(n);
        fs::path target = storeFile(folder_, taken);
        if (files_.link(tmp.c_str(), target.c_str()) == 0) {
            files_.unlink(tmp.c_str());
            if (!syncFolder(folder_, error)) {
                files_.unlink(target.c_str());
                return failed(error);
            }
            return taken;
        }
        if (errno != EEXIST) {
            int e = errno;
            files_.unlink(tmp.c_str());
            return failed("cannot write " + target.string() + ": " + errnoText(e));
        }
    }
    files_.unlink(tmp.c_str());
    return failed("every name is taken");
}

std::string FileStores::defaultFolder() {
    auto absolute = [](const char* v) { return v && v[0] == '/'; };
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); absolute(xdg)) return std::string(xdg) + "/vellmora";
    if (const char* home = std::getenv("HOME"); absolute(home)) return std::string(home) + "/.local/share/vellmora";
    return "./vellmora-data";
}

}  // namespace vm
