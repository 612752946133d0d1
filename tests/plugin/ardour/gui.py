#!/usr/bin/python3
"""Ardour's GUI with the plug-in's own editor in its plug-in window (display and JACK server from
the environment). The session made by session.lua is set to open that window when it loads; the
editor must show there and paint, and a click on its filter switch, once the session is saved,
must change the switch's parameter in the session file. Ardour crashes now and then on its own:
an attempt during which Ardour died by a signal starts again from the prepared session, ATTEMPTS
times at most, and says so; a check that fails while Ardour runs fails the test at once.

usage: gui.py WORK_DIR BACKGROUND_PNG SHOT_PNG ATTEMPTS SWITCH_X SWITCH_Y
"""
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from xdriver import Program, ProgramDied, check, click_in_window, fail, pixels, screenshot, shows_picture, xdo  # noqa: E402

EDITOR_SIZE = "800x550"
FILTER_SWITCH = 21


def parameter(session_file, index):
    found = re.search(r'<Controllable [^>]*value="([^"]*)" parameter="%d"/>' % index, open(session_file).read())
    return float(found.group(1)) if found else None


def open_editor_on_load(session_file):
    """Asks for the plug-in's own editor window when the session loads. The engine hints go, or
    Ardour asks about a changed audio device first."""
    text = open(session_file).read()
    text = re.sub(r"\s*<EngineHints[^>]*/>", "", text)
    route = re.search(r'<Route [^>]*id="(\d+)" name="Synth"', text).group(1)
    processor = re.search(r'<Processor id="(\d+)" name="zarN the Synthesizer"', text).group(1)
    window = '<Window name="P-%s-%s" visible="1" custom-ui="1"/>' % (route, processor)
    text = text.replace("</Session>", "  <Extra>\n    <UI>\n      %s\n    </UI>\n  </Extra>\n</Session>" % window)
    open(session_file, "w").write(text)


def editor_window(plugin_window):
    """The editor's own window: the descendant of Ardour's plug-in window that has its size."""
    tree = subprocess.run(["xwininfo", "-tree", "-id", plugin_window], capture_output=True, text=True).stdout
    found = re.search(r"(0x[0-9a-f]+) .*\s%s\+\d+\+\d+" % EDITOR_SIZE, tree)
    return str(int(found.group(1), 16)) if found else None


def start_ardour(session_file, log_path):
    """Ardour's GUI on a session, for one attempt; it ends with the attempt."""
    return Program(["ardour", "--no-splash", session_file], log_path)


def attempt(ardour, session_file, before, background, shot, switch_x, switch_y):
    plugin_window = ardour.wait_for(lambda: xdo("search", "--onlyvisible", "--name", "zarN the Synthesizer"), 90)
    ardour.check(plugin_window, "Ardour opened the plug-in window")
    editor = ardour.wait_for(lambda: editor_window(plugin_window[0]), 10)
    ardour.check(editor, "the plug-in window holds the editor's window, %s" % EDITOR_SIZE)

    ardour.check(ardour.wait_for(lambda: shows_picture(editor, background), 10),
                 "the editor paints the panel in Ardour's window")
    screenshot(plugin_window[0], shot)
    click_in_window(editor, switch_x, switch_y, settle=0.3)
    time.sleep(1.0)

    # The editor takes the keyboard focus: the main window gets it back for Ctrl+S.
    saved_at = os.path.getmtime(session_file)
    main_window = xdo("search", "--onlyvisible", "--name", "Ardour$")
    ardour.check(main_window, "Ardour's main window is there")
    xdo("windowfocus", "--sync", main_window[0])
    xdo("key", "ctrl+s")
    ardour.check(ardour.wait_for(lambda: os.path.getmtime(session_file) != saved_at
                                 and parameter(session_file, FILTER_SWITCH) is not None, 20), "the session was saved")

    expected = 0.0 if int(before) != 0 else 1.0
    after = parameter(session_file, FILTER_SWITCH)
    check(after == expected, "the saved session holds the clicked filter switch: %s, was %s" % (after, before))


def main():
    work, background_png, shot, attempts, switch_x, switch_y = sys.argv[1:7]
    session_dir = os.path.join(work, "session")
    session_file = os.path.join(session_dir, "render.ardour")
    open_editor_on_load(session_file)
    before = parameter(session_file, FILTER_SWITCH)
    check(before is not None, "the session holds the filter switch's parameter (%s)" % before)
    background = pixels(open(background_png, "rb").read(), "png")

    # Each attempt starts from the session as prepared here.
    prepared = os.path.join(work, "session-prepared")
    shutil.copytree(session_dir, prepared)

    for number in range(1, int(attempts) + 1):
        shutil.rmtree(session_dir)
        shutil.copytree(prepared, session_dir)
        ardour = start_ardour(session_file, os.path.join(work, "ardour-%d.log" % number))
        try:
            attempt(ardour, session_file, before, background, shot, switch_x, switch_y)
            return
        except ProgramDied as crash:
            print("== HOST CRASH: %s (attempt %d of %s); its log: %s" % (crash, number, attempts, ardour.log.name))
        finally:
            ardour.end()

    fail("Ardour crashed in each of %s attempts" % attempts)


if __name__ == "__main__":
    main()
