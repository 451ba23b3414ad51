"""The browser build's first load, as a player on a phone meets it: the bytes sent,
and the time from opening the page until the garage takes a touch, on simulated mobile
networks, in headless Chromium emulating a phone in landscape (915x412 CSS pixels at a
pixel ratio of 2.625, touch). The site is served by tools/serve_site.py, as
./tools/play --web serves it (packed copies, versioned files kept).

    python3 bench/web_start_bench.py build/web/site [--runs 3] [--lighthouse PATH]

Goals: at most 1.2 MB sent, the garage touchable within 3 s on fast 4G. The networks
are DevTools' presets; "slow 4G" also runs the processor 4 times slower, as
Lighthouse's mobile run pretends. --lighthouse runs Lighthouse (its command, as npm
installs it) against the same server and prints its mobile scores and metrics (goals:
performance 0.8, the rest 1.0, time to interactive within 6 s). The figures depend on
the machine and its load (printed beside them): measured, not asserted.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from browser import Browser  # noqa: E402
import serve_site  # noqa: E402

# (name, download kbit/s, upload kbit/s, latency ms, processor slow-down)
NETWORKS = [("fast 4G", 9000, 1500, 165, 1), ("slow 4G", 1600, 750, 562.5, 4)]

# The first moment the page's thread is free to take a touch with the garage's DRIVE
# button on show, from the navigation's start (checked every 10 ms from inside the page).
WATCH_GARAGE = """
window.fuelrunTouchable = 0;
const fuelrunWatch = setInterval(() => {
  if (typeof Module === 'undefined' || !Module.calledRun) return;
  try {
    if (Module.ccall('fuelrun_widget', 'string', ['string'], ['Button_PanelMain_Drive'])) {
      window.fuelrunTouchable = performance.now();
      clearInterval(fuelrunWatch);
    }
  } catch (e) {}
}, 10);
"""


def load(url, network):
    name, down, up, latency, slowdown = network
    b = Browser(915, 412)
    try:
        b.page("Emulation.setDeviceMetricsOverride", width=915, height=412, deviceScaleFactor=2.625, mobile=True)
        b.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        b.page("Network.enable")
        b.page("Network.emulateNetworkConditions", offline=False, latency=latency,
               downloadThroughput=down * 1000 / 8, uploadThroughput=up * 1000 / 8)
        if slowdown > 1:
            b.page("Emulation.setCPUThrottlingRate", rate=slowdown)
        b.page("Page.addScriptToEvaluateOnNewDocument", source=WATCH_GARAGE)
        b.navigate(url)
        ms = b.wait_for("window.fuelrunTouchable", 180, "the garage")
        b.pump(0.5)
        sent = sum(p.get("encodedDataLength", 0) for m, p in b.events if m == "Network.loadingFinished")
        return ms / 1000, sent
    finally:
        b.close()


def lighthouse(command, url):
    out = tempfile.mktemp(suffix=".json")
    flags = "--headless=new --use-angle=swiftshader --enable-unsafe-swiftshader --ignore-gpu-blocklist"
    if os.geteuid() == 0:
        flags += " --no-sandbox"
    env = dict(os.environ, CHROME_PATH=os.environ.get("CHROME_PATH", "/usr/bin/chromium"))
    subprocess.run([command, url, "--quiet", "--form-factor=mobile", "--output=json", "--output-path=" + out,
                    "--chrome-flags=" + flags], check=True, env=env)
    with open(out) as f:
        report = json.load(f)
    os.remove(out)
    scores = {k: v["score"] for k, v in report["categories"].items()}
    print("lighthouse mobile: " + ", ".join("%s %.2f" % kv for kv in scores.items()))
    audits = report["audits"]
    for key in ("first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index",
                "cumulative-layout-shift", "interactive", "max-potential-fid", "mainthread-work-breakdown",
                "total-byte-weight"):
        print("  %-26s %s" % (key, audits[key].get("displayValue", audits[key].get("numericValue"))))
    for item in audits["long-tasks"]["details"]["items"][:8]:
        print("  long task %5.0f ms at %5.0f ms (%s)" % (item["duration"], item["startTime"],
                                                     item["url"].split("/")[-1][:20]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--lighthouse", help="Lighthouse's command (node_modules/.bin/lighthouse)")
    args = parser.parse_args()
    server = serve_site.make_server(os.path.abspath(args.site), quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    try:
        for _ in range(args.runs):
            for network in NETWORKS:
                seconds, sent = load(url, network)
                print("%-8s garage touchable after %.2f s, %d bytes sent (goals: fast 4G <= 3 s, <= 1.2 MB), "
                      "load %s" % (network[0], seconds, sent, open("/proc/loadavg").read().split()[0]))
        if args.lighthouse:
            print("load %s" % open("/proc/loadavg").read().split()[0])
            lighthouse(args.lighthouse, url)
    finally:
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    main()
