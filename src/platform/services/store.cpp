#include "platform/services/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vm {

namespace fs = std::filesystem;

namespace {

// A store name becomes a file name, so it may hold only characters that are safe in one and can
// never climb out of the folder or hide the file.
bool safeStoreName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// A name as it can go into one log line: quoted, other bytes escaped, long ones cut short.
std::string printable(std::string_view name) {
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

// Parser messages quote the bytes they stopped at; those stay out of the log line.
std::string plainText(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return s;
}

std::string errnoText(int e) { return std::strerror(e); }

// Writes all of text to fd; false with errno set when the disk refuses.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

class FileStore : public Store {
public:
    // A store backed by <folder>/<name>.json, or one that lives in memory only.
    FileStore(std::string name, std::string folder, bool memoryOnly, DebugLog& log)
        : name_(std::move(name)), folder_(std::move(folder)), memoryOnly_(memoryOnly), log_(log) {
        if (!memoryOnly_) load();
    }

    size_t size() const override { return record_.size(); }
    Json record() const override { return record_; }

    const Json* get(std::string_view key) const override {
        auto it = record_.find(std::string(key));
        return it == record_.end() ? nullptr : &*it;
    }

    void set(std::string_view key, Json value) override { record_[std::string(key)] = std::move(value); }

    bool flush() override {
        if (memoryOnly_) return fail("not written, the store is kept in memory only");
        if (keepOff_) {
            say("not written, the unreadable record at " + file().string() + " could not be moved aside");
            return false;
        }
        std::error_code ec;
        fs::create_directories(folder_, ec);
        if (ec) return fail("cannot create folder " + folder_ + ": " + ec.message());

        // Strings the game set may hold bytes that are not UTF-8; they are written replaced
        // rather than failing the whole record.
        std::string text = record_.dump(2, ' ', false, Json::error_handler_t::replace);
        text += '\n';

        fs::path tmp = file();
        tmp += ".tmp";
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return fail("cannot create " + tmp.string() + ": " + errnoText(errno));
        if (!writeAll(fd, text) || ::fsync(fd) != 0) {
            int e = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("cannot write " + tmp.string() + ": " + errnoText(e));
        }
        if (::close(fd) != 0) {
            int e = errno;
            ::unlink(tmp.c_str());
            return fail("cannot write " + tmp.string() + ": " + errnoText(e));
        }
        if (::rename(tmp.c_str(), file().c_str()) != 0) {
            int e = errno;
            ::unlink(tmp.c_str());
            return fail("cannot replace " + file().string() + ": " + errnoText(e));
        }
        // The rename is durable only once the folder itself is on disk. Some file systems cannot
        // sync a folder (EINVAL); the record has been written all the same.
        int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return fail("cannot open folder " + folder_ + " to sync it: " + errnoText(errno));
        bool synced = ::fsync(dir) == 0 || errno == EINVAL;
        int e = errno;
        ::close(dir);
        if (!synced) return fail("cannot sync folder " + folder_ + ": " + errnoText(e));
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
    fs::path file() const { return fs::path(folder_) / (name_ + ".json"); }

    void say(const std::string& what) { log_.line("store " + name_ + ": " + what); }

    bool fail(const std::string& what) {
        say(what);
        return false;
    }

    void load() {
        fs::path path = file();
        std::error_code ec;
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
            std::ifstream in(path, std::ios::binary);
            std::ostringstream buf;
            if (in) buf << in.rdbuf();
            if (!in || in.bad()) {
                reason = "cannot be read";
            } else {
                try {
                    Json j = Json::parse(buf.str());
                    if (j.is_object()) {
                        record_ = std::move(j);
                        return;
                    }
                    reason = std::string("holds a JSON ") + j.type_name() + ", not an object";
                } catch (const Json::exception& e) {
                    reason = e.what();
                }
            }
        }
        moveAside(plainText(reason));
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

    std::string name_;
    std::string folder_;
    bool memoryOnly_;
    DebugLog& log_;
    Json record_ = Json::object();
    bool keepOff_ = false;  // the file holds something that could not be moved aside: leave it be
};

}  // namespace

FileStores::FileStores(std::string folder, DebugLog& log) : folder_(std::move(folder)), log_(log) {
    if (folder_.empty()) folder_ = ".";
}

FileStores::~FileStores() = default;

Store& FileStores::open(std::string_view name) {
    auto it = stores_.find(name);
    if (it != stores_.end()) return *it->second;
    bool safe = safeStoreName(name);
    if (!safe)
        log_.line("store " + printable(name) +
                  ": the name is not a safe file name ([A-Za-z0-9_.-], not starting with '.', "
                  "1 to 100 characters); kept in memory only");
    auto store = std::make_unique<FileStore>(std::string(name), folder_, !safe, log_);
    Store& s = *store;
    stores_.emplace(std::string(name), std::move(store));
    return s;
}

std::string FileStores::defaultFolder() {
    auto absolute = [](const char* v) { return v && v[0] == '/'; };
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); absolute(xdg)) return std::string(xdg) + "/vellmora";
    if (const char* home = std::getenv("HOME"); absolute(home)) return std::string(home) + "/.local/share/vellmora";
    return "./vellmora-data";
}

}  // namespace vm
