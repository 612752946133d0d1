#!/usr/bin/python3
"""MusE opens a project that holds zarN on a synth track with zarN's own editor shown, the plug-in
installed with "presets.xml" and "GUI Resource" beside the library, on the test display and the
test JACK server (display and server from the environment). MusE must stay up and show the
editor; the project's part, played from the JACK transport and recorded from MusE's outputs,
must sound each note at its pitch, starting and ending in time; MusE must then quit cleanly.

The project phrase.med was made with MusE 4.1 itself: a new project, a synth track with zarN, the
part imported from a MIDI file, zarN's own editor shown and its preset "Organ" chosen there (steady
sines: a clear pitch, a 61 ms release), saved; then trimmed of what MusE keeps in a project of its
own settings and windows. MusE gives zarN the saved parameters back on loading.

usage: play.py PLUGIN_LIBRARY WORK_DIR SHOT_PNG
"""
import ctypes
import os
import re
import shutil
import struct
import subprocess
import sys
import threading

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from audio import envelope, pitch_of  # noqa: E402
from xdriver import Program, ProgramDied, check, fail, pixels, screenshot, shows_picture, xdo  # noqa: E402

PROJECT = os.path.join(HERE, "phrase.med")
EDITOR_TITLE = "^zarN the Synthesizer-0:"
MAIN_TITLE = "^MusE Project: phrase"
OUTPUTS = ["MusE:Out 1-0", "MusE:Out 1-1"]

# MusE's settings in its private home: no tip of the day, no splash screen, no question about
# sending the MIDI ports' instrument set-up at loading (there is no MIDI device).
SETTINGS = """<?xml version="1.0"?>
<muse version="3.3">
  <configuration>
    <didYouKnow>0</didYouKnow>
    <showSplashScreen>0</showSplashScreen>
    <warnInitPending>0</warnInitPending>
    <midiSendInit>0</midiSendInit>
    </configuration>
  </muse>
"""


def phrase(project):
    """The notes of the project's part as (note, start, length) in seconds, from its ticks and its
    one tempo (microseconds per quarter note)."""
    text = open(project).read()
    division = int(re.search(r"<midiDivision>(\d+)</midiDivision>", text).group(1))
    tempo = int(re.search(r"<tempo at=\"\d+\">\s*<tick>0</tick>\s*<val>(\d+)</val>", text).group(1))
    seconds = tempo / 1e6 / division
    return [(int(note), int(tick) * seconds, int(length) * seconds)
            for tick, length, note in re.findall(r'<event tick="(\d+)" len="(\d+)" a="(\d+)"', text)]


def release(project):
    """The release time in seconds that the project gives zarN: its parameter 33, in ms."""
    return float(re.findall(r"<param>([^<]*)</param>", open(project).read())[33]) / 1000.0


def frequency(note):
    """Note 81 is 440 Hz in zarN."""
    return 440.0 * 2.0 ** ((note - 81) / 12.0)


def install(library, work):
    """The plug-in's folder as installed, MusE's private home, and the project."""
    shutil.rmtree(work, ignore_errors=True)
    plugins = os.path.join(work, "lxvst")
    settings = os.path.join(work, "home", ".config", "MusE", "MusE")
    os.makedirs(plugins)
    os.makedirs(settings)
    os.makedirs(os.path.join(work, "run"), mode=0o700)
    source = os.path.dirname(os.path.abspath(library))
    for name in (os.path.basename(library), "GUI Resource", "presets.xml"):
        os.symlink(os.path.join(source, name), os.path.join(plugins, name))
    open(os.path.join(settings, "MusE-seq.cfg"), "w").write(SETTINGS)
    shutil.copy(PROJECT, work)
    env = dict(os.environ, HOME=os.path.join(work, "home"), XDG_RUNTIME_DIR=os.path.join(work, "run"),
               LXVST_PATH=plugins, VST_PATH=plugins, JACK_NO_START_SERVER="1")
    return env, os.path.join(work, os.path.basename(PROJECT))


class SongRecorder:
    """A client of the test JACK server that records MusE's outputs from the moment the transport
    rolls, which it starts from the song's start: sample 0 of the recording is the song's start.
    The song is played freewheeling, the server running its cycles one after another as fast as
    its clients go, without a deadline to miss: on the dummy backend a late cycle is skipped, and
    on a busy machine the notes heard would come closer together. The client stays until the
    freewheeling has ended (a client that leaves meanwhile can wedge the server)."""

    ROLLING = 1
    PROCESS = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_uint32, ctypes.c_void_p)

    def __init__(self, sources, seconds):
        jack = self.jack = ctypes.CDLL("libjack.so.0")
        jack.jack_client_open.restype = ctypes.c_void_p
        jack.jack_port_register.restype = ctypes.c_void_p
        jack.jack_port_register.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_ulong, ctypes.c_ulong]
        jack.jack_port_get_buffer.restype = ctypes.c_void_p
        jack.jack_port_get_buffer.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
        jack.jack_port_name.restype = ctypes.c_char_p
        jack.jack_port_name.argtypes = [ctypes.c_void_p]
        jack.jack_connect.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]
        jack.jack_transport_query.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        jack.jack_transport_locate.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
        jack.jack_set_freewheel.argtypes = [ctypes.c_void_p, ctypes.c_int]
        jack.jack_set_process_callback.argtypes = [ctypes.c_void_p, self.PROCESS, ctypes.c_void_p]
        for name in ("jack_activate", "jack_deactivate", "jack_client_close", "jack_get_sample_rate",
                     "jack_transport_start", "jack_transport_stop"):
            getattr(jack, name).argtypes = [ctypes.c_void_p]

        no_start_server, input_port = 1, 1
        self.client = jack.jack_client_open(b"zarn-song-recorder", no_start_server, None)
        check(self.client, "a client of the test JACK server")
        self.rate = jack.jack_get_sample_rate(self.client)
        self.ports = [jack.jack_port_register(self.client, b"in_%d" % i, b"32 bit float mono audio", input_port, 0)
                      for i in range(len(sources))]
        self.samples = np.zeros((int(seconds * self.rate), len(sources)), dtype=np.float32)
        self.recorded = 0
        self.first_frame = None
        self.position = ctypes.create_string_buffer(256)  # a jack_position_t
        self.full = threading.Event()
        self.callback = self.PROCESS(self.process)
        jack.jack_set_process_callback(self.client, self.callback, None)
        check(jack.jack_activate(self.client) == 0, "the recorder's client runs")
        for source, port in zip(sources, self.ports):
            check(jack.jack_connect(self.client, source.encode(), jack.jack_port_name(port)) == 0,
                  "the recorder listens to %s" % source)

    def process(self, frames, _):
        if self.recorded == len(self.samples):
            return 0
        if self.jack.jack_transport_query(self.client, self.position) != self.ROLLING:
            return 0
        if self.first_frame is None:
            self.first_frame = struct.unpack_from("<I", self.position, 20)[0]  # jack_position_t.frame
        count = min(frames, len(self.samples) - self.recorded)
        for channel, port in enumerate(self.ports):
            buffer = (ctypes.c_float * frames).from_address(self.jack.jack_port_get_buffer(port, frames))
            self.samples[self.recorded:self.recorded + count, channel] = np.frombuffer(buffer, dtype=np.float32)[:count]
        self.recorded += count
        if self.recorded == len(self.samples):
            self.full.set()
        return 0

    def record_song(self, timeout):
        """Plays the song from its start, freewheeling, until the recording is full."""
        self.jack.jack_transport_locate(self.client, 0)
        self.jack.jack_transport_start(self.client)
        self.jack.jack_set_freewheel(self.client, 1)
        try:
            self.full.wait(timeout)
        finally:
            self.jack.jack_set_freewheel(self.client, 0)
            self.jack.jack_transport_stop(self.client)
        check(self.full.is_set(), "the song was recorded, %d of %d samples" % (self.recorded, len(self.samples)))
        check(self.first_frame == 0, "the recording starts at the song's start (frame %s)" % self.first_frame)
        return self.samples.astype(np.float64)

    def close(self):
        self.jack.jack_deactivate(self.client)
        self.jack.jack_client_close(self.client)


def ports():
    return subprocess.run(["jack_lsp"], capture_output=True, text=True, timeout=30).stdout.split("\n")


def record_song(muse, notes):
    """MusE's outputs while the song plays from its start."""
    check(muse.wait_for(lambda: all(p in ports() for p in OUTPUTS), 30), "MusE's outputs are up")
    recorder = SongRecorder(OUTPUTS, max(start + length for _, start, length in notes) + 4)
    try:
        audio = recorder.record_song(timeout=60)
    finally:
        recorder.close()
    muse.check(muse.process.poll() is None, "MusE played the song and is still up")
    return audio, recorder.rate


def check_song(audio, rate, notes, released_after):
    """Each note starts when the part says: the first 5 ms louder than 30 % of the song's peak
    near its time (between notes only the echo sounds, below that). It sounds at its pitch, stays
    up while held, and has died down to its echo once its release is over. Nothing sounds before
    the first note, nor once the last has rung out."""
    left = audio[:, 0]
    check(np.all(np.isfinite(audio)), "the samples are finite")
    fine, coarse = envelope(left, rate), envelope(left, rate, 0.02)
    peak = fine.max()
    check(peak > 0.01, "the song sounds (peak %.3f)" % peak)
    loud = np.nonzero(fine > 0.3 * peak)[0] * 0.005

    def level(begin, end):
        return coarse[int(begin * 50):int(end * 50)] / peak

    check(level(0, notes[0][1] - 0.02).max() == 0.0, "silence before the first note")
    for note, start, length in notes:
        near = loud[np.abs(loud - start) < 0.1]
        check(len(near) > 0 and abs(near[0] - start) < 0.02,
              "note %d starts at %.3f s (%s)" % (note, start, "%.3f s" % near[0] if len(near) else "not near"))
        onset = near[0]
        hz = pitch_of(left[int((onset + 0.05) * rate):int((onset + length - 0.02) * rate)], rate)
        check(abs(hz - frequency(note)) < frequency(note) * 0.01, "note %d sounds at %.2f Hz (%.2f Hz)" % (note, frequency(note), hz))
        check(level(onset + 0.04, onset + length).min() > 0.25, "note %d sounds while it is held" % note)
        quiet = onset + length + released_after + 0.04
        check(level(quiet, quiet + 0.06).max() < 0.2, "note %d has died down after its release" % note)

    rung_out = notes[-1][1] + notes[-1][2] + 2.5
    check(level(rung_out, len(left) / rate).max() < 1e-4, "silence once the last note has rung out")


def quit_muse(muse, main):
    """File, then Quit, from the keyboard. The recorder's connections to MusE's outputs count as a
    change of the project, so MusE asks whether to save it: Skip. MusE must end by itself, with
    status 0."""
    def windows():
        return len(xdo("search", "--onlyvisible", "--classname", "^muse$"))

    shown = windows()
    xdo("windowfocus", "--sync", main)
    xdo("key", "alt+f")
    muse.check(muse.wait_for(lambda: windows() > shown, 10), "MusE's File menu opens")
    xdo("key", "q")
    question = muse.wait_for(lambda: muse.process.poll() is not None or xdo("search", "--onlyvisible", "--name", "^MusE$"), 10)
    if muse.process.poll() is None:
        muse.check(question, "MusE asks whether to save the project")
        xdo("windowfocus", "--sync", question[0])
        xdo("key", "alt+k")
    try:
        muse.process.wait(30)
    except subprocess.TimeoutExpired:
        fail("MusE is still up 30 s after Quit")
    muse.stop_if_crashed()
    check(muse.process.returncode == 0, "MusE quits with status 0 (%d)" % muse.process.returncode)


def run(library, work, shot):
    notes = phrase(PROJECT)
    check(len(notes) > 1, "the project's part holds notes: %s" % notes)
    env, project = install(library, work)
    background = pixels(open(os.path.join(os.path.dirname(library), "GUI Resource", "background.png"), "rb").read(), "png")
    muse = Program(["muse", "-j", "-J", project], os.path.join(work, "muse.log"), env)
    try:
        editor = muse.wait_for(lambda: xdo("search", "--onlyvisible", "--name", EDITOR_TITLE), 60)
        muse.check(editor, "MusE opened the project and shows zarN's editor")
        muse.check(muse.wait_for(lambda: shows_picture(editor[0], background), 10), "the editor paints the panel")
        screenshot(editor[0], shot)
        main = xdo("search", "--onlyvisible", "--name", MAIN_TITLE)
        muse.check(main, "MusE's main window is there")

        audio, rate = record_song(muse, notes)
        check_song(audio, rate, notes, release(PROJECT))
        quit_muse(muse, main[0])
    except ProgramDied as death:
        fail("%s; its log: %s" % (death, muse.log.name))
    finally:
        muse.end()


if __name__ == "__main__":
    run(*sys.argv[1:4])
