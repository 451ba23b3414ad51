#include "app/script_driver.h"

#include "app/number_text.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <iostream>
#include <sstream>

#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/ui/widget.h"

namespace app {
namespace {
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    // A blank line has no first character to find, and substr would throw if given npos. Stripping
    // "\r" lets scripts with Windows line ends work.
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Quotes do not group words here: "Game over" in quotes becomes two words. Handlers that need such
// text read the rest of the line instead.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// The text after the first `skip` words of the line, with surrounding quotes removed.
std::string RestAfter(const std::string& line, int skip) {
    size_t pos = 0;
    for (int i = 0; i < skip; ++i) {
        // A pass steps over blanks and then over one word, leaving pos on the blank behind it. A
        // line that ends with the skipped words has no rest and gives an empty string.
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    std::string rest = Trim(line.substr(pos));
    // Taken off after trimming, so blanks inside the quotes survive. The size test keeps a lone
    // quote from counting as both the opening and the closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return rest;
}

template <typename T>
T* FindWidget(engine::Engine& e, const std::string& name, std::string& why) {
    // Several objects may share a name across panels: take the first one shown.
    T* hidden = nullptr;
    for (auto& o : e.objects()) {
        if (o->destroyed() || o->name() != name) continue;
        // An object of the right name without this kind of widget is passed over, so "there is no"
        // can also mean that the name belongs to something else. why is written only on failure.
        if (auto* w = o->GetComponent<T>()) {
            if (w->isActiveAndEnabled()) return w;
            if (!hidden) hidden = w;
        }
    }
    why = hidden ? name + " is not shown" : "there is no " + name;
    return nullptr;
}

// The caller builds the message even when the check holds, so its parts must exist in both cases.
std::string Expect(bool held, std::string why) { return held ? std::string() : why; }
}  // namespace

ScriptDriver::ScriptDriver(engine::Engine& engine, Stepper step) : engine_(engine), step_(std::move(step)) {
    // The standard commands go in first; a game command registered under the same name would
    // replace one.
    AddStandardCommands();
    AddGameCommands(*this);
}

// Assignment replaces an earlier handler of the same name, which is how a window can supply its
// own "screenshot".
void ScriptDriver::AddCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

void ScriptDriver::AddExpectation(const std::string& kind, Command command) {
    expectations_[kind] = std::move(command);
}

void ScriptDriver::AddWaitCondition(const std::string& kind, WaitCommand condition) {
    waits_[kind] = std::move(condition);
}

void ScriptDriver::Step() {
    step_(kFrame);
    if (watches_.empty() || !watchFailed_.empty()) return;
    watchedFor_ += kFrame;
    for (const Watch& w : watches_) {
        std::string why = w.check(w.words, w.rest);
        if (why.empty()) continue;
        char when[32];
        std::snprintf(when, sizeof when, "%.2f", watchedFor_);
        watchFailed_ = "watched " + w.what + " failed " + when + " s after the watch began: " + why;
        return;
    }
}

void ScriptDriver::RunFrames(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested() && watchFailed_.empty(); ++i) Step();
}

void ScriptDriver::RunSeconds(float seconds) { RunFrames(FramesFor(seconds)); }

bool ScriptDriver::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
    int limit = FramesFor(maxSeconds);
    for (int i = 0; !pred(); ++i) {
        if (i >= limit || engine_.quitRequested() || !watchFailed_.empty()) return pred();
        Step();
    }
    return true;
}

void ScriptDriver::AddStandardCommands() {
    auto needs = [](const std::vector<std::string>& w, size_t n, const char* usage) -> std::string {
        return w.size() < n ? std::string("usage: ") + usage : std::string();
    };

    AddCommand("press", [this, needs](const auto& w, const std::string&) {
        if (auto u = needs(w, 1, "press NAME"); !u.empty()) return u;
        std::string why;
        auto* b = FindWidget<engine::Button>(engine_, w[0], why);
        if (!b) return why;
        if (!b->interactable) return w[0] + " cannot be pressed now";
        b->Click();
        RunFrames(1);
        return std::string();
    });
    AddCommand("toggle", [this, needs](const auto& w, const std::string&) {
        if (auto u = needs(w, 1, "toggle NAME"); !u.empty()) return u;
        std::string why;
        auto* t = FindWidget<engine::Toggle>(engine_, w[0], why);
        if (!t) return why;
        if (!t->interactable) return w[0] + " cannot be changed now";
        t->SetIsOn(true);
        RunFrames(1);
        return std::string();
    });
    AddCommand("slide", [this, needs](const auto& w, const std::string&) {
        if (auto u = needs(w, 2, "slide NAME VALUE"); !u.empty()) return u;
        float v = 0;
        if (!ParseNumber(w[1], v)) return "'" + w[1] + "' is not a number";
        std::string why;
        auto* s = FindWidget<engine::Slider>(engine_, w[0], why);
        if (!s) return why;
        s->SetValue(v);
        RunFrames(1);
        return std::string();
    });
    AddCommand("key", [this, needs](const auto& w, const std::string&) {
        if (auto u = needs(w, 1, "key KEY"); !u.empty()) return u;
        auto key = engine::KeyFromName(w[0]);
        if (!key) return "there is no key named " + w[0];
        engine_.input().Press(*key);
        RunFrames(1);
        engine_.input().Release(*key);
        return std::string();
    });
    AddCommand("wait", [this, needs](const auto& w, const std::string&) {
        if (auto u = needs(w, 1, "wait SECONDS"); !u.empty()) return u;
        float s = 0;
        if (!ParseSeconds(w[0], s)) return NotSeconds(w[0]);
        RunSeconds(s);
        return std::string();
    });
    AddCommand("wait-until", [this, needs](const auto& w, const std::string&) {
        if (!w.empty() && waits_.count(w[0])) {
            WaitCondition c;
            std::vector<std::string> tail(w.begin() + 1, w.end());
            if (auto u = waits_[w[0]](tail, c); !u.empty()) return u;
            float limit = 10;
            std::string limitText = c.words < tail.size() ? tail[c.words] : "10";
            if (c.words < tail.size() && !ParseSeconds(limitText, limit)) return NotSeconds(limitText);
            std::string what = w[0];
            for (size_t i = 0; i < c.words && i < tail.size(); ++i) what += " " + tail[i];
            return Expect(RunUntil(c.holds, limit), what + " did not hold within " + limitText + " s");
        }
        if (auto u = needs(w, 2, "wait-until active|inactive NAME [SECONDS]"); !u.empty()) return u;
        if (w[0] != "active" && w[0] != "inactive") return "wait-until takes active or inactive, not " + w[0];
        float limit = 10;
        if (w.size() > 2 && !ParseSeconds(w[2], limit)) return NotSeconds(w[2]);
        bool wantActive = w[0] == "active";
        const std::string name = w[1];
        bool held = RunUntil([&] { return (engine_.Find(name) != nullptr) == wantActive; }, limit);
        return Expect(held, name + " did not become " + w[0] + " within " + (w.size() > 2 ? w[2] : "10") + " s");
    });
    // Headless there is nothing to take a picture of; the window replaces this line.
    AddCommand("screenshot", [](const auto& w, const std::string&) {
        if (w.empty()) return std::string("usage: screenshot FILE.png");
        engine::Log::Info("screenshot " + w[0] + " skipped: no window");
        return std::string();
    });
    AddCommand("quit", [this](const auto&, const std::string&) {
        quit_ = true;
        engine_.Quit();
        return std::string();
    });
    AddCommand("expect", [this](const auto& w, const std::string& rest) {
        if (w.empty()) return std::string("usage: expect KIND ...");
        auto it = expectations_.find(w[0]);
        if (it == expectations_.end()) return "there is no expectation " + w[0];
        std::vector<std::string> tail(w.begin() + 1, w.end());
        return it->second(tail, RestAfter(rest, 1));
    });

    AddCommand("watch", [this](const auto& w, const std::string& rest) {
        if (w.empty()) return std::string("usage: watch KIND ... | watch off");
        if (w[0] == "off" && w.size() == 1) {
            watches_.clear();
            return std::string();
        }
        auto it = expectations_.find(w[0]);
        if (it == expectations_.end()) return "there is no expectation " + w[0];
        Watch watch{rest, it->second, std::vector<std::string>(w.begin() + 1, w.end()), RestAfter(rest, 1)};
        // It must hold when it begins, too.
        if (std::string why = watch.check(watch.words, watch.rest); !why.empty()) return why;
        if (watches_.empty()) watchedFor_ = 0;
        watches_.push_back(std::move(watch));
        return std::string();
    });

    AddExpectation("text", [this](const auto& w, const std::string& rest) {
        if (w.empty()) return std::string("usage: expect text NAME TEXT");
        std::string why;
        auto* t = FindWidget<engine::Text>(engine_, w[0], why);
        if (!t) return why;
        std::string want = RestAfter(rest, 1);
        return Expect(t->text == want, w[0] + " shows \"" + t->text + "\", not \"" + want + "\"");
    });
    AddExpectation("active", [this](const auto& w, const std::string&) {
        if (w.empty()) return std::string("usage: expect active NAME");
        return Expect(engine_.Find(w[0]) != nullptr,
                      engine_.FindAny(w[0]) ? w[0] + " is not active" : "there is no " + w[0]);
    });
    AddExpectation("inactive", [this](const auto& w, const std::string&) {
        if (w.empty()) return std::string("usage: expect inactive NAME");
        return Expect(engine_.Find(w[0]) == nullptr, w[0] + " is active");
    });
    AddExpectation("value", [this](const auto& w, const std::string&) {
        if (w.size() < 2) return std::string("usage: expect value NAME NUMBER");
        float want = 0;
        if (!ParseNumber(w[1], want)) return "'" + w[1] + "' is not a number";
        std::string why;
        auto* s = FindWidget<engine::Slider>(engine_, w[0], why);
        if (!s) return why;
        return Expect(std::fabs(s->value() - want) <= 1e-3f * std::max(1.0f, std::fabs(want)),
                      w[0] + " is at " + std::to_string(s->value()) + ", not " + w[1]);
    });
    AddExpectation("log", [](const auto& w, const std::string& rest) {
        if (rest.empty()) return std::string("usage: expect log TEXT");
        return Expect(engine::Log::Contains(rest), "no log line contains \"" + rest + "\"");
    });
}

ScriptResult ScriptDriver::Run(const std::string& scriptText) {
    std::istringstream in(scriptText);
    std::string raw;
    int lineNo = 0;
    quit_ = false;
    watches_.clear();
    watchFailed_.clear();
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        if (size_t hash = line.find('#'); hash != std::string::npos) {
            // A '#' starts a comment unless it sits inside quotes.
            bool quoted = false;
            for (size_t i = 0; i < line.size(); ++i) {
                if (line[i] == '"') quoted = !quoted;
                else if (line[i] == '#' && !quoted) { line.resize(i); break; }
            }
        }
        line = Trim(line);
        if (line.empty()) continue;
        auto words = Words(line);
        if (words.empty()) continue;  // only other white space (a form feed)
        auto it = commands_.find(words[0]);
        if (it == commands_.end()) return {false, lineNo, "unknown command " + engine::Log::Quote(words[0])};
        std::vector<std::string> args(words.begin() + 1, words.end());
        std::string why = it->second(args, RestAfter(line, 1));
        if (why.empty()) why = watchFailed_;
        if (!why.empty()) return {false, lineNo, why};
        if (quit_) break;
    }
    return {};
}

ScriptResult RunScript(GameSession& session, const std::string& scriptText) {
    engine::Engine& e = session.engine();
    // The driver lives just for this call, so the reference to the engine ends before the session
    // does.
    ScriptDriver driver(e, [&e](float dt) { e.Frame(dt); });
    return driver.Run(scriptText);
}

bool ReadScriptFile(const std::string& path, std::string* text, std::string* why) {
    std::string error;
    if (engine::ReadWholeFile(path, engine::kLargeTextFileBytes, text, &error) != engine::ReadStatus::Ok) {
        *why = "cannot read the script: " + error;
        return false;
    }
    // Text scripts hold no zero byte, so one found here marks a binary file given by mistake.
    if (text->find('\0') != std::string::npos) {
        *why = "the script " + path + " is not text";
        return false;
    }
    // A script that holds no command would pass without testing anything.
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // Cuts at the first '#' even inside quotes, which is enough here: the opening quote or the
        // words before it remain, so the line still counts as a command.
        line = Trim(line.substr(0, line.find('#')));
        if (!line.empty()) return true;
    }
    *why = "the script " + path + " holds no command";
    return false;
}

// Returns the process's exit code: 2 when the script cannot be used, 1 when a line failed and 0
// when it ran through. The session must have an engine.
int RunScriptFile(GameSession& session, const std::string& path) {
    std::string text, why;
    if (!ReadScriptFile(path, &text, &why)) {
        std::cerr << "fuelrun: " << why << '\n';
        return 2;
    }
    ScriptResult r = RunScript(session, text);
    if (!r.ok) {
        std::cerr << "fuelrun: " << path << ":" << r.line << ": " << r.why << '\n';
        return 1;
    }
    return 0;
}

}  // namespace app
