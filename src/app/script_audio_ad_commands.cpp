/*
 * Gives scripts control over the advert service and checks on sound and advert counts. A handler
 * receives the words after its own name and answers with an empty string when the line succeeded,
 * or with the reason it did not, which ends the script. The advert service is one shared object
 * fetched through Get(), so a setting made by one line stays in force for the lines after it. The
 * audio checks keep a reference to the engine, which must therefore outlive the driver.
 */
#include "app/script_audio_ad_commands.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/number_text.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "platform/ad_service.h"

namespace app {

namespace {
std::string Holds(bool ok, const std::string& why) { return ok ? std::string() : why; }

// A value is parsed before its setter is called, so a refused line leaves the service as it was.
std::string AdsCommand(const std::vector<std::string>& w) {
    if (w.size() != 2) return "usage: ads fill|viewer|delay|video VALUE";
    auto& ads = platform::AdService::Get();
    if (w[0] == "fill") {
        platform::AdFill fill;
        if (!platform::AdConfig::ParseFill(w[1], fill)) return "'" + w[1] + "' is not a fill (always, never, after_delay)";
        ads.SetFill(fill);
        return {};
    }
    if (w[0] == "viewer") {
        platform::AdViewer viewer;
        if (!platform::AdConfig::ParseViewer(w[1], viewer)) return "'" + w[1] + "' is not a viewer (watch_to_end, close_early)";
        ads.SetViewer(viewer);
        return {};
    }
    // Tested before the number, so a misspelled setting is reported as such even when its value is
    // wrong too.
    if (w[0] != "delay" && w[0] != "video") return "there is no ads setting " + w[0];
    float seconds = 0;
    if (!ParseSeconds(w[1], seconds)) return NotSeconds(w[1]);
    if (w[0] == "delay") ads.SetLoadDelay(seconds);
    else ads.SetVideoLength(seconds);
    return {};
}
}  // namespace

void AddAudioAndAdCommands(ScriptDriver& driver) {
    engine::Engine& e = driver.engine();
    driver.AddCommand("ads", [](const auto& w, const std::string&) { return AdsCommand(w); });

    driver.AddExpectation("level", [&e](const auto& w, const std::string&) {
        float want = 0, got = 0;
        if (w.size() != 2 || !ParseNumber(w[1], want)) return std::string("usage: expect level PARAMETER DECIBELS");
        if (!e.audio().mixer().GetFloat(w[0], got)) return "the mixer has no level " + w[0];
        // Levels are floats, so a gap below a thousandth of a decibel passes: -80.0005 counts as
        // -80.
        return Holds(std::fabs(got - want) < 1e-3f, w[0] + " is at " + std::to_string(got) + " dB, not " + w[1]);
    });

    driver.AddExpectation("playing", [&e](const auto& w, const std::string&) {
        if (w.size() != 2) return std::string("usage: expect playing GROUP CLIP|none");
        std::string playing = "none";
        // A source without a group counts as "Master". With several sources in one group, the last
        // in the list is the one compared; with none, "none" stands.
        for (auto* s : e.audio().PlayingSources()) {
            const auto* g = s->outputAudioMixerGroup;
            if ((g ? g->name() : "Master") == w[0]) playing = s->clip.name;
        }
        return Holds(playing == w[1], w[0] + " plays " + playing + ", not " + w[1]);
    });

    // expect sound NAME audible|silent: the last play of the clip NAME reached the
    // output with a gain above zero, or did not (or it never played).
    driver.AddExpectation("sound", [&e](const auto& w, const std::string&) {
        if (w.size() != 2 || (w[1] != "audible" && w[1] != "silent"))
            return std::string("usage: expect sound NAME audible|silent");
        // Below zero means no play is on record and zero means a play without volume. Both count
        // as silent, and the message keeps them apart.
        const float gain = e.audio().LastPlayGain(w[0]);
        const bool audible = gain > 0;
        const std::string was = gain < 0 ? "never played" : audible ? "last played audibly" : "last played silently";
        return Holds(audible == (w[1] == "audible"), w[0] + " " + was);
    });

    driver.AddExpectation("ads", [](const auto& w, const std::string&) {
        int want = 0;  // a whole count: 1e30 is refused, not cast
        if (w.size() != 2 || !ParseNumber(w[1], want)) return std::string("usage: expect ads interstitials|rewarded|paid COUNT");
        auto& ads = platform::AdService::Get();
        // The -1 marks an unknown name, which relies on real counts not being negative.
        int got = w[0] == "interstitials" ? ads.interstitialsShown()
                  : w[0] == "rewarded"    ? ads.rewardedShown()
                  : w[0] == "paid"        ? ads.rewardsPaid()
                                          : -1;
        if (got < 0) return "there is no advert count " + w[0];
        return Holds(got == want, w[0] + " is " + std::to_string(got) + ", not " + w[1]);
    });
}

}  // namespace app
