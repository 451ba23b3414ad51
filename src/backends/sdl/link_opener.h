#pragma once
// Opening the game's outbound links (store page, social pages, privacy policy) in the
// system's browser or store, through the window library: never through a shell.
#include <functional>
#include <string>

namespace backends {

using LinkOpener = std::function<bool(const std::string& url)>;

// Opens http(s) and market links; anything else is refused with one log line.
bool OpenLink(const std::string& url);
// OpenLink as a hook the game's platform layer can hold (RunWindow installs it as
// platform::Links' opener while the window is open).
LinkOpener MakeLinkOpener();
// Links the game may hand to the system: http, https and the store's market scheme,
// without control characters.
bool IsOpenableLink(const std::string& url);

}  // namespace backends
