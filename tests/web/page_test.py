"""The browser build in headless Chromium: the window tour script played in the page,
a drive played by touch with two fingers, pictures that are not blank, a save that
survives a reload and one brought in by "Import save" (a damaged one refused), a drive
paused when the page is hidden or the phone turned upright, one game per save across
tabs and a second tab taking the game over, the phone's safe area kept clear, and the
page installed like an app: installable, starting without a network after one visit, a
new build taking over whole.

    python3 tests/web/page_test.py build/web/site
"""
import base64
import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, SiteServer, distinct_colours, find_chromium  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = None  # set from the command line
WIDTH, HEIGHT = 1280, 720
SAVE = "/home/web_user/.local/share/fuelrun/ps.korvsv"
# Takes the browser's locks away from a page, as a page served over plain http to a
# phone on the local network has none.
NO_LOCKS = "Object.defineProperty(Navigator.prototype, 'locks', {get() { return undefined; }, configurable: true});"


def serve_with(extra_files):
    """A folder with the built page and some files beside it, served."""
    folder = tempfile.mkdtemp(prefix="fuelrun-site-")
    for name in os.listdir(SITE):
        os.symlink(os.path.join(SITE, name), os.path.join(folder, name))
    for name, text in extra_files.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)
    return SiteServer(folder)


def open_browser(profile=None):
    b = Browser(WIDTH, HEIGHT, profile=profile)
    b.page("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=False)
    b.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    return b


@contextlib.contextmanager
def garage_in_page(profile=None):
    """The built page served, opened in a browser and waited on to its garage."""
    server = serve_with({})
    b = open_browser(profile)
    try:
        b.navigate(server.url + "index.html")
        wait_for_garage(b)
        yield b
    finally:
        b.close()
        server.close()


def assert_picture(test, png, what):
    colours = distinct_colours(png)
    test.assertGreater(colours, 20, "%s is blank or nearly one colour (%d colours)" % (what, colours))


def wait_for_garage(b, timeout=60):
    b.wait_for("typeof Module !== 'undefined' && Module.calledRun", timeout, "the game to start")
    return b.wait_for("Module.ccall('fuelrun_widget', 'string', ['string'], ['Button_PanelMain_Drive'])",
                      timeout, "the garage's DRIVE button")


def save_bytes(b):
    return b.evaluate("Array.from(FS.readFile('%s'))" % SAVE)


def money_is(b, money, timeout, what):
    b.wait_for("JSON.parse(Module.ccall('fuelrun_status', 'string', [], [])).money === %d" % money, timeout, what)


def widget(b, name, timeout=30):
    text = b.wait_for("Module.ccall('fuelrun_widget', 'string', ['string'], [%s])" % json.dumps(name),
                      timeout, name + " on screen")
    return json.loads(text)


def shown(b, name):
    return bool(b.evaluate("Module.ccall('fuelrun_widget', 'string', ['string'], [%s])" % json.dumps(name)))


def tap_widget(b, name):
    r = widget(b, name)
    b.tap(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)


class ScriptInThePage(unittest.TestCase):
    def test_window_tour_plays_in_the_page_with_real_pictures(self):
        with open(os.path.join(ROOT, "tests", "scripts", "window_tour.txt")) as f:
            tour = f.read().replace("SHOTS", "/tmp")
        server = serve_with({"tour.txt": tour, "broken.txt": "wait-until active panelMain\nfly away\n"})
        b = open_browser()
        try:
            b.navigate(server.url + "index.html?script=tour.txt")
            title = b.wait_for("document.title.startsWith('script passed') || /:[0-9]+: /.test(document.title) "
                               "? document.title : ''", 600, "the tour's outcome")
            self.assertEqual(title, "script passed", "console: %s" % b.console[-10:])
            self.assertIn("script passed", b.console)
            shots = b.evaluate("FS.readdir('/tmp').filter((n) => n.endsWith('.png')).sort()")
            self.assertEqual(len(shots), 5, shots)
            for name in shots:
                png = base64.b64decode(b.evaluate(
                    "(() => { const d = FS.readFile('/tmp/%s'); let s = '';"
                    " for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));"
                    " return btoa(s); })()" % name))
                assert_picture(self, png, name)

            # A line that does not hold is named with its file and line.
            b.navigate(server.url + "index.html?script=broken.txt")
            title = b.wait_for("/:[0-9]+: /.test(document.title) ? document.title : ''", 120, "the failure")
            self.assertTrue(re.match(r"broken\.txt:2: unknown command ['\"]fly['\"]", title), title)
        finally:
            b.close()
            server.close()


class SoundInThePage(unittest.TestCase):
    # Counts the deprecated audio node wherever the page or the game would make one,
    # and starts every sound context suspended, as a phone's browser does until the
    # player's first activation (headless Chromium lets sound start by itself).
    LIKE_A_PHONE = ("window.scriptNodes = 0; (() => { const N = window.AudioContext; if (!N) return;"
                    " const make = N.prototype.createScriptProcessor;"
                    " N.prototype.createScriptProcessor = function (...a) { window.scriptNodes++; return make.apply(this, a); };"
                    " window.AudioContext = class extends N { constructor(...a) { super(...a); this.suspend(); } }; })();")

    def states(self, b, want, what):
        return b.wait_for("(() => { const s = window.fuelrunAudioStates();"
                          " return s.length > 0 && s.every((x) => x === %s) ? s.join() : ''; })()" % json.dumps(want),
                          30, what)

    def set_hidden(self, b, hidden):
        b.evaluate("Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
                   " document.dispatchEvent(new Event('visibilitychange')); true" % ("true" if hidden else "false"))

    def test_a_touch_only_player_hears_the_game_through_interruptions_and_not_while_hidden(self):
        server = serve_with({})
        b = open_browser()
        try:
            b.page("Page.addScriptToEvaluateOnNewDocument", source=self.LIKE_A_PHONE)
            b.navigate(server.url + "index.html")
            wait_for_garage(b)
            b.pump(0.5)
            self.assertEqual(b.evaluate("window.fuelrunAudioStates().length"), 0,
                             "the sound device opens only on the player's first activation")
            b.tap(WIDTH / 2, HEIGHT - 20)
            self.states(b, "running", "the sound after the first tap")
            # The tab hidden and shown again.
            self.set_hidden(b, True)
            self.states(b, "suspended", "the sound resting while the page is hidden")
            self.set_hidden(b, False)
            self.states(b, "running", "the sound back with the page")
            # Something else takes the sound for a while (a call).
            b.evaluate("(() => { for (const c of window.fuelrunAudioContexts) c.suspend(); return true; })()")
            self.states(b, "running", "the sound after an interruption")
            self.assertEqual(b.evaluate("window.scriptNodes"), 0, "a deprecated ScriptProcessorNode was made")
            self.assertFalse([line for line in b.console if "ScriptProcessorNode" in line], b.console[-10:])
        finally:
            b.close()
            server.close()


class PlayedByTouch(unittest.TestCase):
    def test_two_fingers_hold_the_pedal_and_steer_and_the_save_survives_a_reload(self):
        profile = tempfile.mkdtemp(prefix="fuelrun-chromium-")
        with garage_in_page(profile) as b:
            first_start_save = save_bytes(b)
            b.pump(1)
            assert_picture(self, b.screenshot(), "the garage")
            self.assertFalse(b.evaluate("getComputedStyle(document.getElementById('turn')).display !== 'none'"),
                             "the turn-your-phone message shows in landscape")
            # A paint bought by touch changes the save, so the reload below can tell it.
            start_money = b.status()["money"]
            tap_widget(b, "Button_PanelMain_Customizecolor")
            tap_widget(b, "ChangeColor_Red")
            tap_widget(b, "Apply_Color")
            b.wait_for("JSON.parse(Module.ccall('fuelrun_status', 'string', [], [])).money < %d" % start_money,
                       10, "the paint to be paid")
            paid_money = b.status()["money"]
            b.pump(0.5)
            if shown(b, "Back_Color"):
                tap_widget(b, "Back_Color")
            tap_widget(b, "Button_PanelMain_Drive")
            tap_widget(b, "Button_Drive_Free_Open")
            tap_widget(b, "Button_Drive_Free_Arcade")
            b.wait_for("JSON.parse(Module.ccall('fuelrun_status', 'string', [], [])).driving", 60, "the drive")
            b.pump(2)  # the car settles on its wheels

            gas = widget(b, "Pedal_Gas")
            px, py = gas["x"] + gas["width"] / 2, gas["y"] + gas["height"] / 2
            b.touch("touchStart", [(px, py, 1)])
            b.pump(1.5)
            self.assertGreater(b.status()["speedKmh"], 10, "holding the pedal drives the car")
            # A second finger steers while the first keeps the pedal down.
            steer = widget(b, "Button_Right") if shown(b, "Button_Right") else None
            if steer:
                sx, sy = steer["x"] + steer["width"] / 2, steer["y"] + steer["height"] / 2
                b.touch("touchStart", [(px, py, 1), (sx, sy, 2)])
            else:
                wheel = widget(b, "SteeringWheel")
                cx, cy = wheel["x"] + wheel["width"] / 2, wheel["y"] + wheel["height"] / 2
                r = wheel["width"] / 3
                b.touch("touchStart", [(px, py, 1), (cx, cy - r, 2)])
                for k in range(1, 6):
                    b.touch("touchMove", [(px, py, 1), (cx + r * k / 5, cy - r + r * k / 5, 2)])
                    b.pump(0.05)
            b.pump(0.5)
            status = b.status()
            self.assertGreater(status["steer"], 0.3, "the second finger steers right")
            self.assertGreater(status["throttle"], 0.9, "the pedal stays held while the other finger steers")
            # The view follows the frame rate within the default quality's (optimum) bounds.
            self.assertTrue(0.5 <= status["viewScale"] <= 0.75, status)
            shot = b.screenshot()
            assert_picture(self, shot, "the drive")
            b.touch("touchEnd", [])

            # Every save was copied to the browser's storage; after a reload the game
            # finds the last one before its start-up scene, paint and money included.
            before = save_bytes(b)
            b.page("Page.reload")
            wait_for_garage(b)
            self.assertEqual(b.status()["money"], paid_money)
            self.assertEqual(before, save_bytes(b), "the save came back byte for byte")

            # "Import save" with the first start's save: the game plays on with it at
            # once, in the same page, the garage opened afresh; the save it replaced is
            # kept beside it; both are in the browser's storage for the next visit.
            b.evaluate("window.stillThisPage = true")
            self.assertEqual(b.evaluate("Module.fuelrunImportBytes(new Uint8Array(%s))" % json.dumps(first_start_save)),
                             "")
            money_is(b, start_money, 30, "the imported save's money")
            wait_for_garage(b)
            self.assertTrue(b.evaluate("window.stillThisPage === true"), "the import reloaded the page")
            self.assertEqual(save_bytes(b), first_start_save)
            kept = b.evaluate("FS.readdir('%s').filter((n) => n.startsWith('ps.korvsv.before-import'))"
                              % os.path.dirname(SAVE))
            self.assertEqual(len(kept), 1, kept)
            self.assertEqual(b.evaluate("Array.from(FS.readFile('%s/%s'))" % (os.path.dirname(SAVE), kept[0])), before)
            b.wait_for("!Module.fuelrunStorageBusy()", 30, "the copy to the browser's storage")
            b.page("Page.reload")
            wait_for_garage(b)
            self.assertEqual(b.status()["money"], start_money)
            self.assertEqual(save_bytes(b), first_start_save)

            # Held upright, the page asks for the phone to be turned; the canvas
            # follows the window's new shape.
            b.page("Emulation.setDeviceMetricsOverride", width=400, height=800, deviceScaleFactor=2, mobile=True)
            b.pump(0.5)
            self.assertTrue(b.evaluate("getComputedStyle(document.getElementById('turn')).display !== 'none'"))
            self.assertEqual(b.evaluate("[canvas.width, canvas.height]"), [800, 1600])


def worker_ready(b):
    b.wait_for("navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active && "
               "r.active.state === 'activated' && !r.installing && !r.waiting))", 60, "the service worker")


def loaded_versions(b):
    """The versioned files this page loaded (name -> version)."""
    return dict(b.evaluate("performance.getEntriesByType('resource').map((e) => new URL(e.name))"
                           ".filter((u) => u.searchParams.has('v'))"
                           ".map((u) => [u.pathname.split('/').pop(), u.searchParams.get('v')])") or [])


def build_again(folder, mark):
    """A copy of the built site with page.js changed, put together again as the build
    does (cmake/web_site_finish.cmake): a new build."""
    shutil.copytree(SITE, folder, symlinks=False)
    with open(os.path.join(folder, "page.js"), "a") as f:
        f.write("\nwindow.fuelrunBuildMark = %d;\n" % mark)
    subprocess.run(["cmake", "-DSITE=" + folder, "-DPAGE=" + os.path.join(ROOT, "src", "backends", "web", "page"),
                    "-DSTAMP=" + os.path.join(folder, ".stamp"), "-P",
                    os.path.join(ROOT, "cmake", "web_site_finish.cmake")], check=True, capture_output=True)


class InstalledLikeAnApp(unittest.TestCase):
    def test_installable_and_starts_again_with_no_network_after_one_visit(self):
        server = serve_with({})
        b = open_browser()
        try:
            b.navigate(server.url + "index.html")
            wait_for_garage(b)
            self.assertEqual(b.page("Page.getInstallabilityErrors")["installabilityErrors"], [])
            manifest = b.page("Page.getAppManifest")
            self.assertEqual(manifest.get("errors"), [], manifest)
            worker_ready(b)
            server.close()  # the network is gone
            b.page("Page.reload")
            wait_for_garage(b)
            self.assertTrue(b.evaluate("!!navigator.serviceWorker.controller"), "the page came from the worker")
            assert_picture(self, b.screenshot(), "the garage started offline")
        finally:
            b.close()

    def test_a_new_build_replaces_the_kept_one_whole_once_no_page_of_the_old_is_open(self):
        root = tempfile.mkdtemp(prefix="fuelrun-builds-")
        old, new, served = os.path.join(root, "old"), os.path.join(root, "new"), os.path.join(root, "site")
        os.symlink(SITE, old)
        build_again(new, 2)
        os.symlink(old, served)
        server = SiteServer(served)
        b = open_browser()
        try:
            b.navigate(server.url + "index.html")
            wait_for_garage(b)
            first = loaded_versions(b)
            worker_ready(b)
            # The host now serves the new build; the open page reloads: every file is
            # still the old build's, while the new one is kept beside it.
            os.remove(served)
            os.symlink(new, served)
            b.page("Page.reload")
            wait_for_garage(b)
            self.assertEqual(loaded_versions(b), first)
            self.assertIsNone(b.evaluate("window.fuelrunBuildMark"))
            b.wait_for("navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))", 60,
                       "the new build's worker to be ready")
            # Closed and opened again: the new build, whole, and only its cache is left.
            # The browser lets the old build's worker go a moment after its last page
            # closed; a page opened before that is still the old build, whole.
            tab = b.open_tab()
            b.close_tab(b)
            for _ in range(20):
                tab.navigate(server.url + "index.html")
                wait_for_garage(tab)
                if tab.evaluate("window.fuelrunBuildMark"):
                    break
                self.assertEqual(loaded_versions(tab), first)
                old_tab, tab = tab, b.open_tab()
                b.close_tab(old_tab)
                tab.pump(0.5)
            self.assertEqual(tab.evaluate("window.fuelrunBuildMark"), 2)
            versions = loaded_versions(tab)
            self.assertNotEqual(versions["page.js"], first["page.js"])
            self.assertEqual({k: v for k, v in versions.items() if k != "page.js"},
                             {k: v for k, v in first.items() if k != "page.js"})
            tab.wait_for("caches.keys().then((k) => k.length === 1)", 30, "the old build's cache to go")
        finally:
            b.close()
            server.close()
            shutil.rmtree(root, ignore_errors=True)


# A browser that compiles shaders in the background and tells when each is done
# (KHR_parallel_shader_compile), as phones' browsers do; the tests' SwiftShader offers
# none, so a stand-in says "not yet" to each program's first three questions.
BACKGROUND_COMPILES = """(() => {
  const proto = WebGL2RenderingContext.prototype;
  const getExtension = proto.getExtension, getProgramParameter = proto.getProgramParameter;
  const asked = new Map();
  window.completionQuestions = 0;
  proto.getExtension = function (name) {
    return name === 'KHR_parallel_shader_compile' ? {COMPLETION_STATUS_KHR: 0x91B1} : getExtension.call(this, name);
  };
  proto.getProgramParameter = function (program, what) {
    if (what !== 0x91B1) return getProgramParameter.call(this, program, what);
    window.completionQuestions++;
    asked.set(program, (asked.get(program) || 0) + 1);
    return asked.get(program) > 3;
  };
})();"""


class QuickToStart(unittest.TestCase):
    def test_the_bar_counts_every_file_and_shaders_compiled_in_the_background_draw_the_garage(self):
        server = serve_with({})
        b = open_browser()
        try:
            b.page("Page.addScriptToEvaluateOnNewDocument", source=BACKGROUND_COMPILES)
            b.navigate(server.url + "index.html")
            wait_for_garage(b)
            self.assertEqual(b.evaluate("document.querySelector('#loading .fill').style.width"), "100%")
            b.pump(1)
            self.assertGreater(b.evaluate("window.completionQuestions"), 0, "the game asked whether compiles were done")
            assert_picture(self, b.screenshot(), "the garage drawn with the programs finished later")
            self.assertFalse([line for line in b.console if "failed to compile" in line], b.console)
        finally:
            b.close()
            server.close()
def hide_page(b, hidden):
    """The page as a phone hides it (another app in front) and shows it again."""
    b.evaluate("Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
               "Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});"
               "document.dispatchEvent(new Event('visibilitychange'))" % (
                   "true" if hidden else "false", "hidden" if hidden else "visible"))


def game_time(b):
    return b.status()["gameTime"]


class PutAway(unittest.TestCase):
    def test_a_chase_hidden_or_turned_upright_comes_back_paused_and_stands_still_until_resumed(self):
        with garage_in_page() as b:
            tap_widget(b, "Button_PanelMain_Drive")
            tap_widget(b, "Button_Drive_Chasing")
            b.wait_for("JSON.parse(Module.ccall('fuelrun_status', 'string', [], [])).driving", 60, "the chase")
            b.pump(2)
            self.assertEqual(b.status()["timeScale"], 1)
            self.assertTrue(b.status()["screenOn"], "the screen is kept on while driving")
            for how in ("hidden", "upright"):
                with self.subTest(how):
                    if how == "hidden":
                        hide_page(b, True)
                    else:
                        b.page("Emulation.setDeviceMetricsOverride", width=400, height=800, deviceScaleFactor=2,
                               mobile=True)
                    b.pump(0.5)
                    paused_at = game_time(b)
                    self.assertEqual(b.status()["timeScale"], 0)
                    self.assertFalse(b.status()["screenOn"], "the screen may go dark")
                    if how == "hidden":
                        hide_page(b, False)
                    else:
                        b.page("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                               deviceScaleFactor=1, mobile=False)
                    b.pump(2)
                    self.assertTrue(shown(b, "Button_Resume"), "back to the pause menu")
                    self.assertEqual(game_time(b), paused_at, "nothing moved on meanwhile")
                    tap_widget(b, "Button_Resume")
                    b.wait_for("JSON.parse(Module.ccall('fuelrun_status', 'string', [], [])).timeScale === 1", 10,
                               "the chase to go on")
                    b.pump(0.5)
                    self.assertGreater(game_time(b), paused_at)


class DamagedImport(unittest.TestCase):
    def test_a_save_with_one_byte_changed_is_refused_in_the_game_and_the_save_stays(self):
        with garage_in_page() as b:
            save = save_bytes(b)
            damaged = list(save)
            at = bytes(save).find(b"money")
            damaged[at + 3] ^= 1  # "money" read as "monfy": the money would be lost
            b.evaluate("window.alerted = false; window.alert = () => { window.alerted = true; }")
            self.assertEqual(b.evaluate("Module.fuelrunImportBytes(new Uint8Array(%s))" % json.dumps(damaged)),
                             "This file is not a Fuel Run save")
            widget(b, "Button_Panel_ImportRefused_OK", 10)
            self.assertFalse(b.evaluate("window.alerted"), "the browser's own alert")
            self.assertEqual(save_bytes(b), save)
            kept = b.evaluate("FS.readdir('%s').filter((n) => n.includes('before-import'))" % os.path.dirname(SAVE))
            self.assertEqual(kept, [])
            tap_widget(b, "Button_Panel_ImportRefused_OK")
            b.wait_for("!Module.ccall('fuelrun_widget', 'string', ['string'], ['Button_Panel_ImportRefused_OK'])", 10,
                       "the message to close")


# The two ways tabs take turns on the save, and what sets each up in a fresh page.
TAKING_TURNS = (("the browser's locks", None), ("the tabs asking each other", NO_LOCKS))


@contextlib.contextmanager
def tabs_on_one_save(server, setup):
    """A first tab in its garage and a second one on the same save, waiting."""
    b = open_browser()
    try:
        second = b.open_tab()
        for tab in (b, second):
            if setup:
                tab.page("Page.addScriptToEvaluateOnNewDocument", source=setup)
        b.navigate(server.url + "index.html")
        wait_for_garage(b)
        second.navigate(server.url + "index.html")
        second.wait_for("!document.getElementById('busy').hidden", 20, "the second tab's message")
        yield b, second
    finally:
        b.close()


class OneGamePerSave(unittest.TestCase):
    def test_a_second_tab_on_the_same_save_waits_saying_why_and_plays_once_the_first_is_closed(self):
        server = serve_with({})
        for how, setup in TAKING_TURNS:
            with self.subTest(how), tabs_on_one_save(server, setup) as (b, second):
                self.assertIn("already open in another tab", second.evaluate("document.title"))
                self.assertFalse(second.evaluate("performance.getEntriesByType('resource')"
                                                 ".some((e) => e.name.includes('fuelrun.wasm'))"),
                                 "the second tab loaded the game")
                b.pump(1)
                self.assertTrue(b.evaluate("Module.calledRun"), "the first tab plays on")
                first_save = save_bytes(b)

                b.close_tab(b)
                wait_for_garage(second)
                self.assertTrue(second.evaluate("document.getElementById('busy').hidden"))
                self.assertEqual(save_bytes(second), first_save, "the second tab plays on the first one's save")
        server.close()

    def test_a_second_tab_can_play_instead_and_the_first_stops_saying_where_the_game_went(self):
        server = serve_with({})
        for how, setup in TAKING_TURNS:
            with self.subTest(how), tabs_on_one_save(server, setup) as (b, second):
                second.evaluate("document.getElementById('play-here').click()")
                b.wait_for("!document.getElementById('moved').hidden", 20, "the first tab to say it stopped")
                self.assertIn("moved to another tab", b.evaluate("document.title"))
                wait_for_garage(second)
                first_save = save_bytes(b)
                stopped_at = game_time(b)
                b.pump(1)
                self.assertEqual(game_time(b), stopped_at, "the first tab's game stands still")
                self.assertNotEqual(b.evaluate("window.SDL2 && SDL2.audioContext ? SDL2.audioContext.state : 'none'"),
                                    "running", "the first tab's sound stopped")
                # The first tab writes nothing more: the second one plays on its last save.
                self.assertEqual(save_bytes(second), first_save)
                b.evaluate("Module.fuelrunPersist()")
                self.assertFalse(b.evaluate("Module.fuelrunStorageBusy()"), "the first tab copied its save again")
        server.close()


class KeptGlState(unittest.TestCase):
    """The page answers the widget layer's state questions from its own copy
    (gl_state.js); after every change, allowed or refused, the copy must say what
    WebGL itself says."""
    CHANGES = ["gl.scissor(3, 4, 50, 60)", "gl.scissor(1, 2, -5, 6)",
               "gl.blendFunc(gl.SRC_ALPHA, gl.ONE)",
               "gl.blendFuncSeparate(gl.ONE, gl.ZERO, gl.DST_ALPHA, gl.ONE_MINUS_SRC_ALPHA)",
               "gl.blendFunc(gl.SRC_ALPHA, 0x1234)", "gl.blendEquation(gl.FUNC_SUBTRACT)",
               "gl.blendEquationSeparate(gl.MIN, gl.MAX)", "gl.blendEquationSeparate(gl.MIN, 0x1234)",
               "gl.activeTexture(gl.TEXTURE3)", "gl.activeTexture(gl.TEXTURE0 + 100000)"]
    COMPARE = """(() => {
        const gl = GLctx, own = WebGL2RenderingContext.prototype.getParameter, out = [];
        for (const name of ['SCISSOR_BOX', 'ACTIVE_TEXTURE', 'BLEND_SRC_RGB', 'BLEND_DST_RGB', 'BLEND_SRC_ALPHA',
                            'BLEND_DST_ALPHA', 'BLEND_EQUATION_RGB', 'BLEND_EQUATION_ALPHA']) {
            const kept = gl.getParameter(gl[name]), real = own.call(gl, gl[name]);
            if (String(kept) !== String(real)) out.push(name + ': kept ' + kept + ', WebGL ' + real);
        }
        return out;
    })()"""

    def test_the_kept_copy_says_what_webgl_says_after_every_change(self):
        with garage_in_page() as b:
            self.assertEqual(b.evaluate(self.COMPARE), [], "as the game left it")
            # Each change is made and checked between two of the game's frames; the
            # game sets the state it draws with itself.
            for change in self.CHANGES:
                with self.subTest(change):
                    self.assertEqual(b.evaluate("(() => { const gl = GLctx; %s; while (gl.getError()) {} "
                                                "return %s; })()" % (change, self.COMPARE)), [])


class OnAPhone(unittest.TestCase):
    """A phone held sideways: 915x412 CSS px at 2.625 pixels each, a notch and the home
    bar. The desktop walk measures every screen at this size; here the page's own
    measure of the controls only the browser has, and of their neighbours."""

    def test_the_browsers_own_controls_are_thumb_sized_and_apart(self):
        with garage_in_page() as b:
            b.page("Emulation.setDeviceMetricsOverride", width=915, height=412, deviceScaleFactor=2.625, mobile=True)
            b.page("Emulation.setSafeAreaInsetsOverride", insets={"left": 47, "top": 0, "right": 47, "bottom": 21})
            b.wait_for("JSON.parse(Module.ccall('fuelrun_widget', 'string', ['string'], "
                       "['ButtonClick_PanelMain_Settings']) || '{\"x\":0}').x >= 47", 10, "the page to take the notch")
            tap_widget(b, "ButtonClick_PanelMain_Settings")
            b.pump(1)
            row = ["Button_PanelSettings_ButtonPrivacyPolicy", "Button_PanelSettings_ExportSave",
                   "Button_PanelSettings_ImportSave", "Button_PanelSettings_Back"]
            rects = [widget(b, name) for name in row]
            for name, r in zip(row, rects):
                with self.subTest(name):
                    self.assertGreaterEqual(min(r["width"], r["height"]), 44, r)
            for left, right in zip(rects, rects[1:]):
                self.assertGreaterEqual(right["x"] - (left["x"] + left["width"]), 8, (left, right))

    def test_tell_a_friend_opens_the_share_sheet_or_copies_the_link(self):
        with garage_in_page() as b:
            page = b.evaluate("location.origin + location.pathname")
            b.evaluate("window.told = []; navigator.share = (what) => { told.push(what.url); return Promise.resolve(); }")
            tap_widget(b, "Button_TellAFriend")
            b.wait_for("told.length", 10, "the share sheet")
            self.assertEqual(b.evaluate("told"), [page])
            b.evaluate("delete Navigator.prototype.share; navigator.share = undefined;"
                       "Object.defineProperty(navigator, 'clipboard', {value: {writeText: (t) => "
                       "{ told.push('copied ' + t); return Promise.resolve(); }}, configurable: true})")
            tap_widget(b, "Button_TellAFriend")
            b.wait_for("!document.getElementById('note').hidden", 10, "the word that the link was copied")
            self.assertEqual(b.evaluate("told"), [page, "copied " + page])


class SafeArea(unittest.TestCase):
    def test_the_phones_notch_and_corners_stay_clear_of_the_controls_as_they_move(self):
        with garage_in_page() as b:
            self.assertLess(widget(b, "ButtonClick_PanelMain_Settings")["x"], 40)
            # A phone turned with its notch on the left, rounded corners below.
            left, right, bottom = 60, 24, 30
            b.page("Emulation.setSafeAreaInsetsOverride", insets={"left": left, "top": 0, "right": right,
                                                                 "bottom": bottom})
            b.wait_for("JSON.parse(Module.ccall('fuelrun_widget', 'string', ['string'], "
                       "['ButtonClick_PanelMain_Settings']) || '{\"x\":0}').x >= %d" % left, 10,
                       "the settings button to leave the notch")
            for name in ("ButtonClick_PanelMain_Settings", "Button_PanelMain_WatchAd", "Button_PanelMain_Drive",
                         "PrevCar", "NextCar"):
                r = widget(b, name)
                with self.subTest(name):
                    self.assertGreaterEqual(r["x"], left)
                    self.assertLessEqual(r["x"] + r["width"], WIDTH - right)
                    self.assertLessEqual(r["y"] + r["height"], HEIGHT - bottom)
            # Touches find the controls where they are now drawn.
            tap_widget(b, "ButtonClick_PanelMain_Settings")
            b.wait_for("!Module.ccall('fuelrun_widget', 'string', ['string'], ['Button_PanelMain_Drive'])", 10,
                       "the settings to open")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = os.path.abspath(sys.argv.pop(1))
    if not find_chromium():
        sys.exit("Chromium is not installed")
    unittest.main(verbosity=2)
