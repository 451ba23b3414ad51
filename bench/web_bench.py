"""The browser build's figures, in headless Chromium with SwiftShader's WebGL 2:
the download (every file of the page, gzipped), the time from opening the page to an
interactive garage, and frames per second in a police chase at each graphics quality,
with the throttle held by touch.

    python3 bench/web_bench.py build/web/site [--seconds 10] [--runs 2] [--calls]

Goals: at most 3 MB gzipped in all, the garage interactive within 3 s, the chase at 60
frames per second at low quality and 45 at optimum. Prints a table; the figures depend
on the machine and its load, so they are measured, not asserted.

The page draws its 3D view at fewer pixels while frames come too slowly, as a player's
phone would have it; the share of the window it settled at is printed beside the frame
rate. --view-scale fixed measures the qualities' own sizes instead (what a change to the
drawing costs).

The page is a phone-like landscape window, 1280x720 CSS pixels at a device pixel ratio
of 1 (so the canvas is 1280x720, as the desktop's window), with touch. Beside the frame
rate it says where a frame goes: the game's own work on the page's thread (the wasm and
its WebGL calls, timed round each frame of the main loop) and the processor time of
Chromium's GPU process (where SwiftShader draws) and of the page's process, per frame.
"""
import argparse
import gzip
import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, SiteServer  # noqa: E402

QUALITIES = [("low", "toggle_panelSettings_graphicsQuality_low"),
             ("optimum", "toggle_panelSettings_graphicsQuality_optimum"),
             ("high", "toggle_panelSettings_graphicsQuality_high")]


def widget(b, name, timeout=30):
    return json.loads(b.wait_for("Module.ccall('fuelrun_widget', 'string', ['string'], [%s])" % json.dumps(name),
                                 timeout, name))


def tap(b, name):
    r = widget(b, name)
    b.tap(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
    b.pump(0.3)


def download_size(site):
    total, rows = 0, []
    for name in sorted(os.listdir(site)):
        if name.endswith((".gz", ".br")):
            continue  # the packed copies beside the files
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        rows.append((name, len(data), packed))
        total += packed
    return total, rows


def garage_ready(b, url):
    start = time.perf_counter()
    b.navigate(url)
    b.wait_for("typeof Module !== 'undefined' && Module.calledRun && "
               "Module.ccall('fuelrun_widget', 'string', ['string'], ['Button_PanelMain_Drive'])", 60, "the garage")
    return time.perf_counter() - start


def chase_fps(b, toggle, seconds, calls=False):
    tap(b, "ButtonClick_PanelMain_Settings")
    tap(b, toggle)
    tap(b, "Button_PanelSettings_Back")
    tap(b, "Button_PanelMain_Drive")
    # From the tap on the chase to the car standing in the built play scene (the tap's
    # own pump of 0.3 s taken off).
    start = time.perf_counter()
    tap(b, "Button_Drive_Chasing")
    b.wait_for("JSON.parse(Module.ccall('fuelrun_status', 'string', [], [])).driving", 60, "the chase")
    scene_s = max(0.0, time.perf_counter() - start - 0.3)
    b.pump(3)  # the count-in
    gas = widget(b, "Pedal_Gas")
    b.touch("touchStart", [(gas["x"] + gas["width"] / 2, gas["y"] + gas["height"] / 2, 1)])
    b.pump(1)
    b.evaluate(TIME_FRAMES)
    if calls:
        b.evaluate(COUNT_CALLS)
    frames0, t0, cpu0 = b.evaluate("Browser.mainLoop.currentFrameNumber"), time.perf_counter(), processor_time(b)
    scales = [b.status()["viewScale"]]
    steps = max(1, int(seconds))
    for _ in range(steps):
        b.pump(seconds / steps)
        scales.append(b.status()["viewScale"])
    frames1, t1, cpu1 = b.evaluate("Browser.mainLoop.currentFrameNumber"), time.perf_counter(), processor_time(b)
    game_ms = b.evaluate("fuelrunFrameTimes.total / fuelrunFrameTimes.frames")
    lines = ["the 3D view at %.2f-%.2f of the window" % (min(scales), max(scales))]
    if calls:
        counted = json.loads(b.evaluate("JSON.stringify(fuelrunGlCalls)"))
        n = max(1, b.evaluate("fuelrunFrameTimes.frames"))
        rows = sorted(counted.items(), key=lambda kv: -kv[1][1])
        lines.append("WebGL calls a frame: %.0f, %.2f ms in them" % (sum(v[0] for _, v in rows) / n,
                                                                  sum(v[1] for _, v in rows) / n))
        lines += ["  %-32s %7.1f calls %7.3f ms" % (name, count / n, ms / n) for name, (count, ms) in rows[:12]]
    speed = b.status()["speedKmh"]
    b.touch("touchEnd", [])
    frames = max(1, frames1 - frames0)
    cpu_ms = {kind: 1000 * (cpu1.get(kind, 0) - cpu0.get(kind, 0)) / frames for kind in cpu1}
    lines.insert(0, "the play scene built and the car standing %.2f s after the tap" % scene_s)
    return frames / (t1 - t0), speed, game_ms, cpu_ms, lines


# The game's own time on the page's thread: from the start to the end of each frame of
# emscripten's main loop (the frame's wasm and its WebGL calls).
TIME_FRAMES = """(() => {
    const t = window.fuelrunFrameTimes = {frames: 0, total: 0};
    let start = 0;
    Module.preMainLoop = () => { start = performance.now(); };
    Module.postMainLoop = () => { t.total += performance.now() - start; t.frames++; };
})()"""


# Every WebGL call of the game's context, counted and timed by name (getParameter by
# what it asks: the questions the browser answers only after a round trip to the GPU
# process stand out by their time).
COUNT_CALLS = """(() => {
    const gl = GLctx, counts = window.fuelrunGlCalls = {};
    for (const name of Object.getOwnPropertyNames(WebGL2RenderingContext.prototype)) {
        const call = gl[name];
        if (typeof call !== 'function' || name === 'constructor') continue;
        gl[name] = function () {
            const start = performance.now(), result = call.apply(gl, arguments);
            const key = name === 'getParameter' ? name + '(0x' + arguments[0].toString(16) + ')' : name;
            const c = counts[key] || (counts[key] = [0, 0]);
            c[0]++;
            c[1] += performance.now() - start;
            return result;
        };
    }
})()"""


def processor_time(b):
    """Seconds of processor time so far of each kind of Chromium process (gpu-process,
    renderer, ...) started by this browser, from /proc (Linux)."""
    parents, kinds = {}, {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/stat" % pid) as f:
                stat = f.read()
            with open("/proc/%s/cmdline" % pid) as f:
                args = f.read().replace("\0", " ").split()
        except OSError:
            continue
        fields = stat[stat.rindex(")") + 2:].split()
        parents[pid] = fields[1]
        kind = next((a[len("--type="):] for a in args if a.startswith("--type=")), "browser")
        kinds[pid] = (kind, (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK"))
    out = {}
    for pid, (kind, seconds) in kinds.items():
        p = pid
        while p in parents and p != str(b.proc.pid):
            p = parents[p]
        if p == str(b.proc.pid):
            out[kind] = out.get(kind, 0) + seconds
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--seconds", type=float, default=10)
    # SwiftShader shares the machine's cores with whatever else runs: one run can be
    # half as fast as the next, so the qualities can be measured in turn several times.
    parser.add_argument("--runs", type=int, default=1)
    # Counting the WebGL calls slows them a little: a run of its own.
    parser.add_argument("--calls", action="store_true", help="count and time the WebGL calls of a frame")
    parser.add_argument("--width", type=int, default=1280)
    parser.add_argument("--height", type=int, default=720)
    # A phone held sideways: --width 915 --height 412 --pixel-ratio 2.625.
    parser.add_argument("--pixel-ratio", type=float, default=1)
    parser.add_argument("--view-scale", choices=["adaptive", "fixed"], default="adaptive")
    args = parser.parse_args()
    page = "index.html" + ("?view-scale=fixed" if args.view_scale == "fixed" else "")

    total, rows = download_size(args.site)
    print("download, gzipped:")
    for name, size, packed in rows:
        print("  %-14s %9d bytes -> %8d gzipped" % (name, size, packed))
    print("  total %.2f MB gzipped (goal <= 3 MB)" % (total / 1e6))

    server = SiteServer(os.path.abspath(args.site))
    print("load: %s" % open("/proc/loadavg").read().split()[:3])
    try:
        for quality, toggle in QUALITIES * args.runs:
            b = Browser(args.width, args.height)
            try:
                b.page("Emulation.setDeviceMetricsOverride", width=args.width, height=args.height,
                       deviceScaleFactor=args.pixel_ratio, mobile=args.pixel_ratio != 1)
                b.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
                ready = garage_ready(b, server.url + page)
                b.pump(1)
                fps, speed, game_ms, cpu_ms, lines = chase_fps(b, toggle, args.seconds, args.calls)
                print("%-8s garage interactive %.2f s (goal <= 3 s), chase %.1f frames/s at %dx%d x%g (%.0f km/h), "
                      "load %s" % (quality, ready, fps, args.width, args.height, args.pixel_ratio, speed,
                                   open("/proc/loadavg").read().split()[0]))
                print("         a frame: the game %.1f ms on the page's thread; processor time %.1f ms in the GPU "
                      "process, %.1f ms in the page's" % (game_ms, cpu_ms.get("gpu-process", 0),
                                                         cpu_ms.get("renderer", 0)))
                for line in lines:
                    print("         " + line)
            finally:
                b.close()
    finally:
        server.close()
    print("load: %s" % open("/proc/loadavg").read().split()[:3])


if __name__ == "__main__":
    main()
