/*
 * Checks a link's form before handing it to the system, and reports refusal and failure alike as a
 * logged false.
 */
#include "backends/sdl/link_opener.h"

#include <SDL.h>

#include "engine/log.h"

namespace backends {

bool IsOpenableLink(const std::string& url) {
    // Searching backwards from position 0 can match only at the start; the comparison is
    // case-sensitive.
    bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("market://", 0) == 0;
    if (!scheme || url.size() > 2048) return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and count as control
    // characters.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool OpenLink(const std::string& url) {
    if (!IsOpenableLink(url)) {
        engine::Log::Warning("link not opened (not a web or store address): " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("could not open the link " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

LinkOpener MakeLinkOpener() {
    return [](const std::string& url) { return OpenLink(url); };
}

}  // namespace backends
