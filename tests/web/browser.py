"""Headless Chromium driven over its DevTools protocol, for the browser build's tests
and benchmark. Python's standard library only: the protocol runs over a pipe
(--remote-debugging-pipe), and the page is served by a small local web server."""
import base64
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import serve_site  # noqa: E402


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class SiteServer:
    """Serves a folder at http://127.0.0.1:PORT/ from a thread, as ./tools/play --web
    does (tools/serve_site.py: packed copies, versioned files kept)."""

    def __init__(self, folder):
        self.httpd = serve_site.make_server(folder, quiet=True)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _Page:
    """What a test does with one page; page() speaks to it over its own session."""

    def evaluate(self, expression, timeout=120):
        result = self.page("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result["result"].get("value")

    def navigate(self, url):
        self.page("Page.navigate", url=url)

    def pump(self, seconds):
        """Lets the page run for a while, collecting its events."""
        end = time.time() + seconds
        while time.time() < end:
            self.evaluate("1")
            time.sleep(min(0.05, max(0, end - time.time())))

    def wait_for(self, expression, timeout, what):
        end = time.time() + timeout
        while time.time() < end:
            try:
                # A script in the page runs its frames in one go: the page answers
                # once it is done, so one question may wait for all of the time left.
                value = self.evaluate(expression, timeout=max(5, end - time.time()))
            except (RuntimeError, TimeoutError):
                value = None
            if value:
                return value
            time.sleep(0.1)
        raise TimeoutError("waited %d s for %s; console: %s" % (timeout, what, self.console[-8:]))

    def status(self):
        """The game's status: driving, speedKmh, throttle, steer, money, viewScale."""
        text = self.evaluate("typeof Module !== 'undefined' && Module.calledRun ? "
                             "Module.ccall('fuelrun_status', 'string', [], []) : ''")
        return json.loads(text) if text else None

    def screenshot(self):
        return base64.b64decode(self.page("Page.captureScreenshot", format="png")["data"])

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(x, y, id), ...] in CSS pixels."""
        self.page("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1}
                               for (x, y, i) in points])

    def tap(self, x, y):
        self.touch("touchStart", [(x, y, 1)])
        self.pump(0.15)
        self.touch("touchEnd", [])


class Tab(_Page):
    """A further page of the same browser, in a window of its own (so it draws frames),
    sharing the first page's profile and so its storage."""

    def __init__(self, browser):
        self.browser = browser
        self.target = browser.send("Target.createTarget", url="about:blank", newWindow=True)["targetId"]
        self.session = browser.send("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        self.console = browser.console
        self.page("Page.enable")
        self.page("Runtime.enable")

    def page(self, method, timeout=120, **params):
        return self.browser.send(method, session=self.session, timeout=timeout, **params)


class Browser(_Page):
    """One headless Chromium with one page; rendering through SwiftShader's WebGL 2."""

    def __init__(self, width=1280, height=720, profile=None):
        chromium = find_chromium()
        if not chromium:
            raise RuntimeError("Chromium is not installed")
        self.profile = profile or tempfile.mkdtemp(prefix="fuelrun-chromium-")
        self.own_profile = profile is None
        args = [chromium, "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--ignore-gpu-blocklist", "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
                "--window-size=%d,%d" % (width, height), "--no-first-run", "--no-default-browser-check",
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                "--disable-backgrounding-occluded-windows", "--autoplay-policy=no-user-gesture-required",
                "--disable-extensions", "--mute-audio", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to sandbox itself as root
        to_child_r, self._to_child = os.pipe()
        self._from_child, from_child_w = os.pipe()

        def pipes_as_3_and_4():
            a, b = os.dup(to_child_r), os.dup(from_child_w)  # out of the way of 3 and 4 first
            os.dup2(a, 3)
            os.dup2(b, 4)

        self.proc = subprocess.Popen(args, preexec_fn=pipes_as_3_and_4, close_fds=False,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self._buf = b""
        self._next_id = 0
        self.events = []      # (method, params) not yet taken
        self.console = []     # console lines of the page, in order
        targets = self.send("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.target = page["targetId"]
        self.session = self.send("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        self.page("Page.enable")
        self.page("Runtime.enable")

    # -- protocol -----------------------------------------------------------
    def _read_message(self, deadline):
        while b"\0" not in self._buf:
            if time.time() > deadline:
                raise TimeoutError("Chromium did not answer in time")
            chunk = os.read(self._from_child, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium went away")
            self._buf += chunk
        raw, self._buf = self._buf.split(b"\0", 1)
        return json.loads(raw)

    def _note_event(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
        self.events.append((method, params))

    def send(self, method, session=None, timeout=120, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._to_child, json.dumps(message).encode() + b"\0")
        deadline = time.time() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if "method" in reply:
                self._note_event(reply)

    def page(self, method, timeout=120, **params):
        return self.send(method, session=self.session, timeout=timeout, **params)

    def open_tab(self):
        return Tab(self)

    def close_tab(self, tab):
        """Closes a page (the first one too, given this browser), as a player closes a tab."""
        self.send("Target.closeTarget", targetId=tab.target)

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        os.close(self._to_child)
        os.close(self._from_child)
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


def png_pixels(data):
    """(width, height, rows of RGB(A) bytes) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "only 8-bit RGB or RGBA"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = prev[x], prev[x - channels] if x >= channels else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def distinct_colours(data, step=7):
    """How many different colours a sample of the picture's pixels has."""
    width, height, channels, rows = png_pixels(data)
    seen = set()
    for y in range(0, height, step):
        row = rows[y]
        for x in range(0, width, step):
            seen.add(row[x * channels:x * channels + 3])
    return len(seen)
