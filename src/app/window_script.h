#pragma once
// A scripted session played in the window, so a person can watch it and screenshots
// can be taken of each step. It adds one command to the script language:
//   screenshot FILE.png   save the window as drawn; the line fails if the picture is
//                         blank or all one colour
#include <string>

#include "app/command_line.h"
#include "app/game_session.h"

namespace app {

// 0 when every line held, 1 (with the line and why on standard error) otherwise, 3
// when no window can be opened.
int RunScriptInWindow(GameSession& session, const std::string& scriptPath);

}  // namespace app
