#pragma once
// The game's outbound links: its store page (for rating), its three social pages, its
// privacy policy, and the page a friend is told of ("Tell a friend!"). The targets are settings, kept in "links.cfg" beside the
// settings store; a missing file is written with the defaults, a damaged one is left
// alone and the defaults are used. Only http and https targets are ever opened, and
// never through a shell: opening goes to a hook that the window replaces with the
// system's browser; without a window the link is only logged.
#include <array>
#include <functional>
#include <string>

namespace platform {

enum class Link { RateStore = 0, Facebook, Twitter, Instagram, PrivacyPolicy, GamePage };
constexpr int kLinkCount = 6;

class Links {
public:
    // Opens a URL; returns false when it could not.
    using Opener = std::function<bool(const std::string& url)>;
    // Offers a link to the player's friends (a share sheet); false when it could not.
    using Sharer = std::function<bool(const std::string& url, const std::string& text)>;

    // The key of the link in links.cfg, and its default target.
    static const char* Key(Link link);
    static std::string DefaultTarget(Link link);
    // A platform's own default, where the game's would not suit it (a store page in a
    // browser); before the links are first read.
    static void SetDefaultTarget(Link link, std::string target);

    // Reads links.cfg now (writing it with the defaults when it is missing), so the
    // file is there to edit once the game has been started.
    static void Load();
    // The configured target (links.cfg is read on first use).
    static std::string Target(Link link);
    // Opens the configured target; false (and one log line) when it is not an http(s)
    // address or the opener fails.
    static bool Open(Link link);

    // The window installs the system opener; an empty opener restores the logging one.
    static void SetOpener(Opener opener);
    // Tells a friend of the game's page (Link::GamePage): through the platform's share
    // sheet where it installed one, else by opening the page, from where it can be passed
    // on. An empty sharer restores that.
    static bool Share();
    static void SetSharer(Sharer sharer);
    // Forgets the loaded targets, so the next use reads links.cfg again (a new data folder).
    static void Reload();

    // True for an http:// or https:// address with a host and no spaces or control characters.
    static bool IsWebAddress(const std::string& url);
};

}  // namespace platform
