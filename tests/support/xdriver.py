"""Drives programs on the test X server as a user would, for the end-to-end scripts: xdotool,
screenshots and their pixels, waiting for a condition, and checks that end the script with a
message."""
import os
import signal
import subprocess
import sys
import time

import numpy as np


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok: " + message)


def xdo(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True, text=True).stdout.split()


def wait_for(condition, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    return condition()


def window_image(window):
    """What the window shows, as an xwd dump."""
    return subprocess.run(["xwd", "-id", window, "-silent"], capture_output=True, check=True).stdout


def pixels(image, source_format):
    """An image's pixels as an array of rows of RGB triples (ImageMagick reads it)."""
    size = subprocess.run(["convert", source_format + ":-", "-format", "%w %h", "info:-"], input=image,
                          capture_output=True, check=True).stdout.split()
    rgb = subprocess.run(["convert", source_format + ":-", "-depth", "8", "rgb:-"], input=image,
                         capture_output=True, check=True).stdout
    width, height = int(size[0]), int(size[1])
    return np.frombuffer(rgb, dtype=np.uint8).reshape(height, width, 3)


def shows_picture(window, picture):
    """Whether most of the window shows `picture` (pixels of the window's size) exactly: a panel
    painted on its background picture, which its controls cover in part."""
    shown = pixels(window_image(window), "xwd")
    return shown.shape == picture.shape and np.all(shown == picture, axis=2).mean() > 0.5


def screenshot(window, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["convert", "xwd:-", path], input=window_image(window), check=True)
    print("screenshot: " + path)


def click_in_window(window, x, y, settle=0.1):
    xdo("mousemove", "--window", window, x, y)
    time.sleep(settle)
    xdo("click", 1)


class ProgramDied(Exception):
    pass


class Program:
    """A program that a script drives, in a session of its own, its output in a log; end() ends it
    with whatever it started."""

    def __init__(self, args, log_path, env=None):
        self.name = os.path.basename(args[0])
        self.log = open(log_path, "w")
        self.process = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                        env=env, start_new_session=True)

    def stop_if_crashed(self):
        """The program's death by a signal raises ProgramDied."""
        if self.process.poll() is not None and self.process.returncode < 0:
            raise ProgramDied("%s died by %s" % (self.name, signal.Signals(-self.process.returncode).name))

    def wait_for(self, condition, timeout):
        """As wait_for, but it stops early when the program has ended."""
        end = time.monotonic() + timeout
        while True:
            try:
                result = condition()
            except subprocess.CalledProcessError:  # a window of the program's that went with it
                if self.process.poll() is None:
                    raise
                result = None
            if result or time.monotonic() >= end or self.process.poll() is not None:
                break
            time.sleep(0.05)
        if not result:
            self.stop_if_crashed()
        return result

    def check(self, condition, message):
        if not condition:
            self.stop_if_crashed()
        check(condition, message)

    def end(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.log.close()
