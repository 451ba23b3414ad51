#!/usr/bin/env python3
"""Serves the browser build's folder (build/web/site) as a static host should:

- a file with a packed copy beside it (NAME.br, NAME.gz) is sent packed, with its
  Content-Encoding, to a browser that accepts it (Brotli first), Vary: Accept-Encoding;
- an address with a version (NAME?v=...) is kept by the browser for a year, as it
  never changes; everything else (the page, its service worker, the manifest) is asked
  for again each time (no-cache: a 304 when unchanged);
- the game's files with their types: application/wasm (so the wasm compiles while it
  downloads), application/manifest+json, text/javascript.

    python3 tools/serve_site.py build/web/site [--host 127.0.0.1] [--port 8080]
"""
import argparse
import email.utils
import functools
import http.server
import os
import socketserver
import sys
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".json": "application/json",
         ".png": "image/png", ".ico": "image/x-icon", ".txt": "text/plain; charset=utf-8"}
# Packed copies, in the order of preference.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
YEAR = 365 * 24 * 3600


def accepted_encodings(header):
    """The codings an Accept-Encoding header accepts (a q of 0 refuses one)."""
    accepted = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for p in params.split(";"):
            key, _, value = p.strip().partition("=")
            if key == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0
        if name and q > 0:
            accepted.add(name.strip().lower())
    return accepted


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """GET and HEAD of the folder's files; no directory listings."""

    quiet = False
    protocol_version = "HTTP/1.1"  # a connection kept for the page's next files

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    def send_head(self):
        url = urllib.parse.urlsplit(self.path)
        path = self.translate_path(url.path)
        if os.path.isdir(path):
            if not url.path.endswith("/"):
                self.send_response(301)
                # One leading slash: "//host/" would send the browser to another site.
                location = "/" + url.path.lstrip("/") + "/"
                self.send_header("Location", location + ("?" + url.query if url.query else ""))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith((".br", ".gz")):
            self.send_error(404, "Not found")
            return None
        sent, coding = path, None
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                sent, coding = path + suffix, name
                break
        try:
            f = open(sent, "rb")
        except OSError:
            self.send_error(404, "Not found")
            return None
        stat = os.fstat(f.fileno())
        versioned = any(k == "v" for k, _ in urllib.parse.parse_qsl(url.query))
        # The version stands for the content: 304s are left to the unversioned files.
        since = self.headers.get("If-Modified-Since")
        if since and not versioned and "If-None-Match" not in self.headers:
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    f.close()
                    self.send_response(304)
                    self.send_cache_headers(versioned)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.send_cache_headers(versioned)
        self.end_headers()
        return f

    def send_cache_headers(self, versioned):
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "public, max-age=%d, immutable" % YEAR if versioned else "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None


class ThreadingServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def make_server(folder, host="127.0.0.1", port=0, quiet=False):
    handler = functools.partial(type("Handler", (SiteHandler,), {"quiet": quiet}), directory=folder)
    return ThreadingServer((host, port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit("serve_site: %s has no index.html; build the page first" % args.folder)
    server = make_server(os.path.abspath(args.folder), args.host, args.port)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
