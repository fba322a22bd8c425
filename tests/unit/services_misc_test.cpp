/*
 * Exercises the small platform services directly; the tests share no state with one another.
 * Signal subscriptions are checked through the calls their handlers record, the log, network and
 * sound services through their own lists and counters, and the two address checks through tables
 * of accepted and refused strings. The fake network has its state set by the test, while for the
 * real one only properties expected of whatever machine runs the test are asserted.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/display/symbol.h"
#include "platform/services/browser.h"
#include "platform/services/log.h"
#include "platform/services/network.h"
#include "platform/services/signal.h"
#include "platform/services/sound.h"

using namespace vm;

namespace {

TEST(Signal, KeyedSubscribersNeverMultiply) {
    Signal<int> sig;
    std::vector<std::string> calls;
    // The label is captured by value because handler returns before the closure runs; calls is
    // captured by reference so that all subscribers append to one list and their order shows.
    auto handler = [&](const char* who) { return [&calls, who](int v) { calls.push_back(who + std::to_string(v)); }; };
    sig.subscribe("a", handler("a"));
    sig.subscribe("a", handler("again"));  // the key is taken: no effect
    sig.subscribe("b", handler("b"));
    sig.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(sig.size(), 2u);
    sig.unsubscribe("a");
    sig.subscribe("a", handler("new"));  // free again, now after b
    calls.clear();
    sig.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2", "new2"}));
}

// A handler may change the subscriber list while emit is walking it. Removals act at once, so
// second is skipped in the same pass, while an addition does not join that pass. The first emit
// therefore gives first, third and the next gives third, late.
TEST(Signal, UnsubscribingDuringEmit) {
    Signal<> sig;
    std::vector<std::string> calls;
    sig.subscribe("first", [&] {
        calls.push_back("first");
        sig.unsubscribe("first");   // itself
        sig.unsubscribe("second");  // one still to come this time
        sig.subscribe("late", [&] { calls.push_back("late"); });  // waits for the next event
    });
    sig.subscribe("second", [&] { calls.push_back("second"); });
    sig.subscribe("third", [&] { calls.push_back("third"); });
    sig.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    sig.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
    EXPECT_FALSE(sig.subscribed("first"));
    EXPECT_TRUE(sig.subscribed("late"));
}

TEST(Signal, EndedOwnerIsNotCalled) {
    Signal<> sig;
    int owned = 0, free = 0;
    {
        Lifetime life;
        // The token ties this subscription to life, while free is given none. One of the three
        // emits comes before end(), so owned stops at 1 and free reaches 3.
        sig.subscribe("owned", [&] { ++owned; }, life.token());
        sig.subscribe("free", [&] { ++free; });
        sig.emit();
        life.end();
        EXPECT_FALSE(sig.subscribed("owned"));
        sig.emit();
    }
    sig.emit();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 3);
    EXPECT_EQ(sig.size(), 1u);
}

TEST(Log, KeepsTheLastLinesOnlyAndCountsThemAll) {
    vm::BufferLog log(false);
    // Three times the capacity plus 7, so the log overflows repeatedly and does not stop on a
    // multiple of kKeep. The oldest line kept is number n - kKeep, that is 2 * kKeep + 7.
    const size_t n = 3 * vm::BufferLog::kKeep + 7;
    for (size_t i = 0; i < n; ++i) log.line("line " + std::to_string(i));
    EXPECT_EQ(log.lines().size(), vm::BufferLog::kKeep);
    EXPECT_EQ(log.total(), n);
    EXPECT_EQ(log.lines().front(), "line " + std::to_string(n - vm::BufferLog::kKeep));
    EXPECT_EQ(log.lines().back(), "line " + std::to_string(n - 1));
    vm::BufferLog small(false, 2);
    for (const char* l : {"a", "b", "c"}) small.line(l);
    EXPECT_EQ(std::vector<std::string>(small.lines().begin(), small.lines().end()), (std::vector<std::string>{"b", "c"}));
}

TEST(Browser, OnlyWebAddressesAreHandedOn) {
    struct Case {
        std::string url;
        bool web;
    };
    // The scheme matches in either case, and a host must remain once user, port, path and query
    // are set aside. Blanks and control bytes are refused. The string with a zero byte needs its
    // length of 22 passed (20 characters, the zero, the x), since a plain literal would end at the
    // zero and turn into an acceptable address.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1#top", true},
        {"HTTPS://Example.com", true},
        {"https://user@example.com:8080/", true},
        {"http://[::1]:80/", true},
        {"http://", false},
        {"https:///path", false},
        {"http://:80/", false},
        {"http://user@/", false},
        {"http://?q", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {" https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/\x7f", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.url), c.web) << c.url;
}

TEST(Browser, PageAddressesStayInsideTheGamesPages) {
    struct Case {
        std::string address;
        bool page;
    };
    // Only relative paths pass, up to 200 characters, without empty, . or .. segments. The
    // explicit 19 keeps the zero byte inside the string: 6 characters before it, 12 after.
    const Case cases[] = {
        {"pages/privacy.html", true},
        {"pages/walkthrough-level-1.html", true},
        {"privacy.html", true},
        {std::string(200, 'a'), true},
        {std::string(201, 'a'), false},
        {"", false},
        {"/etc/passwd", false},
        {"pages/../../etc/passwd", false},
        {"..", false},
        {"./pages/privacy.html", false},
        {"pages//privacy.html", false},
        {"pages/", false},
        {"https://example.com/privacy.html", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"pages\\privacy.html", false},
        {"pages/privacy.html?x=1", false},
        {"pages/privacy.html#top", false},
        {"pages/pri vacy.html", false},
        {std::string("pages/\0privacy.html", 19), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPageAddress(c.address), c.page) << c.address;
}

TEST(Network, FakeNetworkListsOneInterfaceFollowingItsSwitch) {
    FakeNetwork net(false);
    auto list = net.interfaces();
    // An assertion that ends the test, because the lines below index the first element.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "fake0");
    EXPECT_FALSE(list[0].active);
    net.setOn(true);
    EXPECT_TRUE(net.interfaces().at(0).active);
    EXPECT_TRUE(net.canList());
    net.setListable(false);
    EXPECT_FALSE(net.canList());
}

TEST(Network, SystemNetworkListsEachInterfaceOnceWithoutLoopback) {
    SystemNetwork net;
    std::set<std::string> names;
    for (auto& i : net.interfaces()) {
        EXPECT_NE(i.name, "lo");
        EXPECT_TRUE(names.insert(i.name).second) << i.name << " listed twice";
    }
    int changes = 0;
    net.changed.subscribe("t", [&] { ++changes; });
    net.poll();  // nothing has changed since it was made
    EXPECT_EQ(changes, 0);
}

TEST(Sound, CountsOnlyNamesWithAnAsset) {
    Library lib;
    lib.addSound({"click", 44100, {0, 1, 2}});
    // A sound with no samples still counts as an asset, so door is expected to be played once.
    // Lookup is by exact case: Click does not find click.
    lib.addSound({"door", 22050, {}});
    RecordingSound sound(lib);
    for (const char* n : {"click", "click", "door", "missing", "Click"}) sound.play(n);
    EXPECT_EQ(sound.played("click"), 2);
    EXPECT_EQ(sound.played("door"), 1);
    EXPECT_EQ(sound.played("missing"), 0);
    EXPECT_EQ(sound.played("Click"), 0);
    sound.stopAll();
    EXPECT_EQ(sound.stops(), 1);
}

}  // namespace
