#pragma once

// Plays a script of player actions against an AppHost, one command a line, advancing
// the host's fixed time step between actions, for end-to-end tests and for reproducing
// what a player did:
//
//     tap PATH | tap X Y [BUTTON]  press and release (one frame apart)
//     hold PATH SECONDS             press, keep it down that long, release
//     drag PATH DX DY [BUTTON]      press, move by DX, DY pixels over a few frames, release
//     drag PATH to PATH [BUTTON]    the same from one object's centre to another's
//     drag X Y DX DY [BUTTON]       the same from the pixel X, Y
//     key [MODIFIERS+]NAME          one key press: escape (back), enter, space, tab, up,
//                                   down, left, right, backspace, period, f1, f11, a .. z,
//                                   with ctrl+, shift+ or alt+ in front ("ctrl+shift+z");
//                                   f11 and alt+enter toggle full screen; ctrl+q quits
//                                   as the window's close button does: the script ends
//     resize WIDTH HEIGHT           the screen (or the window) gets that size in pixels
//     wait SECONDS                  let time pass
//     screenshot FILE               write the current picture as PNG
//     drop FILE                     the file is dropped on the window (a word: no blanks)
//     locate PATH                   print "locate PATH X Y": the pixel a tap on it aims at
//     dump                          print the object tree (names, active flags, screen
//                                   rectangles, label texts)
//
// BUTTON is left (the default), right, middle or shift+left (a Shift+click).
// Blank lines and lines starting with '#' are skipped. X, Y, DX and DY are screen pixels
// (origin top-left, y down). PATH names an object by its names from a scene root
// ("Canvas/menu/play"), or from any root's children ("menu/play"); a tap aims at the
// centre of its rectangle and goes through the normal hit test, so a covered button is
// not pressed. The first bad line (unknown command, wrong arguments, a path that
// matches nothing, a line longer than MaxLineBytes) stops the script with
// "FILE:LINE: reason" on the error stream, and Run returns ErrorExitCode; a screenshot
// that cannot be written stops it the same way with WriteFailedExitCode. A folder or an
// unreadable file is an error at line 0.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Vector2.h"

namespace Engine {

class AppHost;
class GameObject;

class ScriptRunner {
public:
    static constexpr int ErrorExitCode = 2;
    static constexpr int WriteFailedExitCode = 1;
    static constexpr std::size_t MaxLineBytes = 4096;

    ScriptRunner(AppHost& host, std::ostream& out, std::ostream& err) : _host(host), _out(out), _err(err) {}

    // 0 when every line ran, ErrorExitCode at the first bad one.
    int Run(std::istream& script, std::string_view name);
    // An unreadable file is an error like a bad line (line 0).
    int RunFile(const std::filesystem::path& file);

    // The object a script path names, or null.
    GameObject* Resolve(std::string_view path) const;
    // The tree as `dump` prints it.
    void Dump(std::ostream& out) const;

private:
    static bool ReadLine(std::istream& in, std::string& line);
    // Runs one command; returns an error message, empty on success.
    std::string Execute(const std::vector<std::string>& words);
    std::string Target(const std::vector<std::string>& words, std::size_t pathIndex, Vector2& point) const;
    // Presses, moves through the points a frame each, releases at the last one.
    void Press(const std::vector<Vector2>& points, const std::string& button);
    void Frames(float seconds);

    AppHost& _host;
    std::ostream& _out;
    std::ostream& _err;
    bool _writeFailed = false;
};

}  // namespace Engine
