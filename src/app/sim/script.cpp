// Scenario scripts: words, lines and commands.
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "app/sim/runner.h"

namespace vm::sim {

// An empty or comment-only line gives an empty list, which is not an error; nullopt comes only
// with `error` set. Quoted words go through the first branch below, plain words through the
// second, and both end at the same push.
std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error) {
    std::vector<Token> out;
    size_t i = 0;
    // The carriage return counts as space so that a file with CRLF line ends does not carry it
    // into the last word of each line.
    auto space = [&](size_t k) { return line[k] == ' ' || line[k] == '\t' || line[k] == '\r'; };
    while (i < line.size()) {
        if (space(i)) {
            ++i;
            continue;
        }
        // A # starts a comment even straight after a word, since the plain-word loop stops there
        // too: `tap a#b` gives `tap` and `a`. Inside quotes it is ordinary text.
        if (line[i] == '#') break;
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                t.text += c;
            }
            if (!closed) {
                error = "unterminated quote";
                return std::nullopt;
            }
            // `"a"b` is refused rather than split in two or joined, while `"a"#note` is fine
            // because the comment begins there.
            if (i < line.size() && !space(i) && line[i] != '#') {
                error = "text right after a closing quote";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && !space(i) && line[i] != '#') {
                if (line[i] == '"') {
                    error = "quote inside a word";
                    return std::nullopt;
                }
                t.text += line[i++];
            }
        }
        // A pair of quotes with nothing between them still makes a token, so the readers below can
        // meet an empty word.
        out.push_back(std::move(t));
    }
    return out;
}

namespace {

// Thrown by the word readers and parseCommand for a line that makes no sense, and caught in
// parseScript, which adds the file and line number.
struct Bad {
    std::string reason;
};

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// The words of one line after the command word, consumed left to right.
class Words {
public:
    // Keeps a reference to the tokens, so the vector must outlive this object.
    Words(const std::vector<Token>& t, std::string command) : t_(t), cmd_(std::move(command)) {}

    bool more() const { return i_ < t_.size(); }
    // Needs more() to be true first; unlike word() it does not check.
    const std::string& peek() const { return t_[i_].text; }

    // The other readers all take their word through here, so a line that is too short fails with
    // the name of the missing word instead of reading past the end.
    std::string word(const char* what) {
        if (!more()) fail(std::string("missing ") + what);
        return t_[i_++].text;
    }
    // from_chars ignores the locale, so the decimal sign is a point everywhere. The whole word
    // must be used up, which refuses `12px`, and the isfinite test refuses `inf` and `nan`, which
    // from_chars itself accepts.
    double number(const char* what, bool nonNegative = false) {
        std::string w = word(what);
        double v = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v))
            fail(quote(w) + " is not a number");
        if (nonNegative && v < 0) fail(std::string(what) + " must not be negative, found " + w);
        return v;
    }
    // `1.5` is refused because reading stops at the point, and a value too large for long is
    // refused through `ec` with the same message.
    long integer(const char* what, long min) {
        std::string w = word(what);
        long v = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || end != w.data() + w.size()) fail(quote(w) + " is not a whole number");
        if (v < min) fail(std::string(what) + " must be at least " + std::to_string(min) + ", found " + w);
        return v;
    }
    std::string path(const char* what = "path") {
        std::string p = word(what);
        // Refuses empty names between slashes: `a/b` passes, while `/a`, `a/` and `a//b` do not.
        // The empty test comes first because front() and back() need at least one character.
        if (p.empty() || p.front() == '/' || p.back() == '/' || p.find("//") != std::string::npos)
            fail(quote(p) + " is not a path");
        return p;
    }
    // One of `choices`, as its index.
    size_t choice(std::initializer_list<const char*> choices, const char* what) {
        std::string w = word(what);
        size_t k = 0;
        std::string list;
        for (const char* c : choices) {
            if (w == c) return k;
            // Builds the list for the message as it goes: three choices read as "back, menu or
            // search", two as "on or off".
            list += (k ? (k + 1 == choices.size() ? " or " : ", ") : "") + std::string(c);
            ++k;
        }
        fail("expected " + list + ", found " + quote(w));
    }
    bool bit() { return choice({"0", "1"}, "0 or 1") == 1; }
    void end() {
        if (more()) fail("unexpected " + quote(peek()));
    }
    [[noreturn]] void fail(const std::string& reason) const { throw Bad{cmd_ + ": " + reason}; }
    // Errors from here on name the command and this word: "expect frame: ...".
    void extendName(const std::string& word) { cmd_ += " " + word; }

private:
    const std::vector<Token>& t_;
    std::string cmd_;
    // Starts at 1 because token 0 is the command word itself.
    size_t i_ = 1;
};

// Reads the check after `expect` or `until`. Surplus words are left for parseCommand, which calls
// end() once its handler is done.
Expectation parseExpectation(Words& w) {
    Expectation e;
    std::string kind = w.word("what to expect");
    using Parse = std::function<void()>;
    // The commas in these handlers are comma operators, which run left to right, so the words are
    // taken in the order the script has them. Turning them into arguments of one call would lose
    // that order.
    const std::map<std::string, Parse> kinds = {
        {"at", [&] { e.check = Check::At, e.path = w.path(), e.name = w.word("label"); }},
        {"frame", [&] { e.check = Check::Frame, e.path = w.path(), e.n = w.integer("frame", 1); }},
        {"visible", [&] { e.check = Check::Visible, e.path = w.path(); }},
        {"hidden", [&] { e.check = Check::Hidden, e.path = w.path(); }},
        {"absent", [&] { e.check = Check::Absent, e.path = w.path(); }},
        {"text", [&] { e.check = Check::Text, e.path = w.path(), e.name = w.word("text"); }},
        {"pos", [&] { e.check = Check::Pos, e.path = w.path(), e.x = w.number("x"), e.y = w.number("y"); }},
        {"input", [&] { e.check = Check::Input, e.flag = w.choice({"on", "off"}, "on or off") == 0; }},
        {"running", [&] { e.check = Check::Running; }},
        {"exited", [&] { e.check = Check::Exited; }},
        {"log", [&] { e.check = Check::Log, e.name = w.word("log line"); }},
        {"nolog", [&] { e.check = Check::NoLog, e.name = w.word("log line"); }},
        {"sound", [&] { e.check = Check::Sound, e.name = w.word("sound name"), e.n = w.integer("count", 0); }},
        {"browser", [&] { e.check = Check::Browser, e.name = w.word("address"); }},
        {"store",
         [&] {
             e.name = w.word("store name");
             // The index follows the order of the list: 0 is empty, 1 is size, 2 is fits. Only
             // size takes a number after it.
             size_t how = w.choice({"empty", "size", "fits"}, "empty, size or fits");
             if (how == 0) {
                 e.check = Check::StoreEmpty;
             } else if (how == 2) {
                 e.check = Check::StoreFits;
             } else {
                 e.check = Check::StoreSize;
                 e.n = w.integer("size", 0);
             }
         }},
        {"ad", [&] { e.check = w.choice({"showing", "none"}, "showing or none") == 0 ? Check::AdShowing : Check::AdNone; }},
        {"banner",
         [&] { e.check = w.choice({"shown", "none"}, "shown or none") == 0 ? Check::BannerShown : Check::BannerNone; }},
        {"shell", [&] { e.check = Check::Shell, e.name = w.word("field name"), e.value = w.word("value"); }},
        {"field", [&] { e.check = Check::Field, e.name = w.word("field name"), e.value = w.word("value"); }},
        {"hit", [&] { e.check = Check::Hit, e.n = w.integer("hit number", 0), e.flag = w.bit(); }},
        {"taken", [&] { e.check = Check::Taken, e.n = w.integer("item number", 0), e.flag = w.bit(); }},
        {"done", [&] { e.check = Check::Done, e.n = w.integer("zone number", 0), e.flag = w.bit(); }},
        {"held",
         [&] {
             e.check = Check::Held;
             // `held none` leaves the list empty, and `held 3 5` gives 3 and 5. A bare `held`
             // fails, because the first integer() demands a word, so an empty list has to be asked
             // for by name.
             if (w.more() && w.peek() == "none") {
                 w.word("none");
                 return;
             }
             e.held.push_back(int(w.integer("item number or none", 0)));
             while (w.more()) e.held.push_back(int(w.integer("item number", 0)));
         }},
    };
    auto it = kinds.find(kind);
    if (it == kinds.end()) w.fail("unknown check " + quote(kind));
    // Done after the lookup, so an unknown check is reported under the command alone, while a bad
    // word later reads like "expect frame: missing frame".
    w.extendName(kind);
    it->second();
    return e;
}

// The cases follow the order of the choices; a word outside the list has already thrown, so
// default can only be search.
Key parseKey(Words& w) {
    switch (w.choice({"back", "menu", "search"}, "back, menu or search")) {
        case 0: return Key::Back;
        case 1: return Key::Menu;
        default: return Key::Search;
    }
}

// Needs at least one token; parseScript skips empty lines before calling it. The handlers hold
// references to `c` and `w`, and the one picked runs before either goes away.
Command parseCommand(const std::vector<Token>& t) {
    Command c;
    const std::string& name = t[0].text;
    Words w(t, name);
    using Parse = std::function<void()>;
    const std::map<std::string, Parse> commands = {
        {"wait", [&] { c.action = Action::Wait, c.ms = w.number("milliseconds", true); }},
        {"frames", [&] { c.action = Action::Frames, c.n = w.integer("frame count", 0); }},
        {"until",
         [&] {
             c.action = Action::Until;
             // The time comes before the check, as in `until 500 visible a/b`.
             c.ms = w.number("milliseconds", true);
             c.expect = parseExpectation(w);
         }},
        {"tap", [&] { c.action = Action::Tap, c.path = w.path(); }},
        {"tapxy", [&] { c.action = Action::TapXY, c.x = w.number("x"), c.y = w.number("y"); }},
        {"press", [&] { c.action = Action::Press, c.path = w.path(); }},
        {"pressxy", [&] { c.action = Action::PressXY, c.x = w.number("x"), c.y = w.number("y"); }},
        {"move", [&] { c.action = Action::Move, c.path = w.path(); }},
        {"movexy", [&] { c.action = Action::MoveXY, c.x = w.number("x"), c.y = w.number("y"); }},
        {"release", [&] { c.action = Action::Release; }},
        {"drag", [&] { c.action = Action::Drag, c.path = w.path(), c.path2 = w.path("second path"); }},
        {"key", [&] { c.action = Action::KeyPress, c.key = parseKey(w); }},
        {"app",
         [&] {
             c.action = w.choice({"deactivate", "activate"}, "deactivate or activate") == 0 ? Action::Deactivate
                                                                                           : Action::Activate;
         }},
        {"net", [&] { c.action = Action::Net, c.on = w.choice({"on", "off"}, "on or off") == 0; }},
        {"ad", [&] { c.action = Action::AdClose, w.choice({"close"}, "close"); }},
        {"restart", [&] { c.action = Action::Restart; }},
        {"screenshot", [&] { c.action = Action::Screenshot, c.shot = w.word("file name"); }},
        {"expect", [&] { c.action = Action::Expect, c.expect = parseExpectation(w); }},
    };
    auto it = commands.find(name);
    if (it == commands.end()) throw Bad{"unknown command " + quote(name)};
    it->second();
    // Refuses leftover words for every command in one place, so no handler has to: `restart now`
    // fails with "restart: unexpected "now"".
    w.end();
    return c;
}

}  // namespace

// Stops at the first bad line and returns with `error` set; the commands read before it are still
// in the script. Blank and comment lines count towards the line numbers.
Script parseScript(std::string_view text, const std::string& file) {
    Script s;
    s.file = file;
    int lineNo = 0;
    size_t pos = 0;
    // The last line needs no newline: for "a\nb", `pos` goes 0, 2, then 4, one past the size of 3,
    // which ends the loop. A closing newline just adds an empty line, skipped below.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::string error;
        auto tokens = tokenize(line, error);
        if (!tokens) {
            s.error = ParseError{file, lineNo, error};
            return s;
        }
        if (tokens->empty()) continue;
        try {
            Command c = parseCommand(*tokens);
            c.file = file;
            c.line = lineNo;
            // The line as written, without its comment and spacing.
            std::string src;
            for (const Token& t : *tokens) {
                if (!src.empty()) src += ' ';
                src += t.quoted ? quote(t.text) : t.text;
            }
            c.source = std::move(src);
            s.commands.push_back(std::move(c));
        } catch (const Bad& b) {
            s.error = ParseError{file, lineNo, b.reason};
            return s;
        }
    }
    return s;
}

namespace {
// to_chars gives the shortest text that reads back as the same double, at most 24 characters, so
// the buffer suffices. It writes no closing zero, hence the length from `r.ptr`.
std::string exact(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

// Turns a command back into script text that parseCommand accepts: TapXY at 12.5 and 40 gives
// `tapxy 12.5 40`. Actions without a case become a comment line, which tokenize drops on reading.
std::string commandLine(const Command& c) {
    switch (c.action) {
        case Action::Wait: return "wait " + exact(c.ms);
        case Action::Frames: return "frames " + std::to_string(c.n);
        case Action::TapXY: return "tapxy " + exact(c.x) + " " + exact(c.y);
        case Action::PressXY: return "pressxy " + exact(c.x) + " " + exact(c.y);
        case Action::MoveXY: return "movexy " + exact(c.x) + " " + exact(c.y);
        case Action::Release: return "release";
        case Action::KeyPress: return std::string("key ") + (c.key == Key::Back ? "back" : c.key == Key::Menu ? "menu" : "search");
        case Action::Deactivate: return "app deactivate";
        case Action::Activate: return "app activate";
        case Action::Net: return c.on ? "net on" : "net off";
        case Action::AdClose: return "ad close";
        case Action::Restart: return "restart";
        default: return "# " + c.source;  // only the actions above are made as they go
    }
}

}  // namespace vm::sim
