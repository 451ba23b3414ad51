"""tools/serve_site.py as a browser meets it: packed copies by Accept-Encoding, cache
headers by versioned address, types, and nothing served from outside the folder.

    python3 tests/web/site_server_test.py
"""
import gzip
import http.client
import os
import shutil
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import serve_site  # noqa: E402

WASM = b"\0asm" + bytes(range(256)) * 40


class ServedAsAStaticHostShould(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="fuelrun-served-")
        cls.site = os.path.join(cls.root, "site")
        os.mkdir(cls.site)
        files = {"index.html": b"<!doctype html><title>x</title>", "fuelrun.wasm": WASM,
                 "fuelrun.wasm.gz": gzip.compress(WASM), "fuelrun.wasm.br": b"brotli bytes",
                 "page.js": b"'use strict';", "page.js.gz": gzip.compress(b"'use strict';"),
                 "manifest.webmanifest": b"{}", "icon-192.png": b"\x89PNG"}
        for name, data in files.items():
            with open(os.path.join(cls.site, name), "wb") as f:
                f.write(data)
        with open(os.path.join(cls.root, "secret.txt"), "w") as f:
            f.write("not for the web")
        cls.server = serve_site.make_server(cls.site, quiet=True)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        shutil.rmtree(cls.root, ignore_errors=True)

    def get(self, path, headers=None, method="GET"):
        c = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=10)
        c.request(method, path, headers=headers or {})
        r = c.getresponse()
        body = r.read()
        c.close()
        return r, body

    def test_packed_copies_go_to_browsers_that_accept_them(self):
        # (path, Accept-Encoding, coding sent, body)
        cases = [("/fuelrun.wasm?v=1", "gzip, deflate, br", "br", b"brotli bytes"),
                 ("/fuelrun.wasm?v=1", "gzip", "gzip", gzip.compress(WASM)),
                 ("/fuelrun.wasm?v=1", "br;q=0, gzip;q=0.5", "gzip", gzip.compress(WASM)),
                 ("/fuelrun.wasm?v=1", "", None, WASM),
                 ("/fuelrun.wasm?v=1", "identity", None, WASM),
                 ("/page.js", "br, gzip", "gzip", gzip.compress(b"'use strict';")),  # no .br beside it
                 ("/manifest.webmanifest", "br, gzip", None, b"{}")]
        for path, accept, coding, body in cases:
            with self.subTest(path=path, accept=accept):
                r, got = self.get(path, {"Accept-Encoding": accept})
                self.assertEqual(r.status, 200)
                self.assertEqual(r.getheader("Content-Encoding"), coding)
                self.assertEqual(got, body)
                self.assertEqual(int(r.getheader("Content-Length")), len(body))
                self.assertEqual(r.getheader("Vary"), "Accept-Encoding")

    def test_types_and_cache_headers(self):
        # (path, type, cache)
        year = "public, max-age=31536000, immutable"
        cases = [("/fuelrun.wasm?v=abc", "application/wasm", year),
                 ("/page.js?v=abc", "text/javascript; charset=utf-8", year),
                 ("/", "text/html; charset=utf-8", "no-cache"),
                 ("/index.html?script=tour.txt", "text/html; charset=utf-8", "no-cache"),
                 ("/manifest.webmanifest", "application/manifest+json", "no-cache"),
                 ("/icon-192.png", "image/png", "no-cache")]
        for path, kind, cache in cases:
            with self.subTest(path=path):
                r, _ = self.get(path)
                self.assertEqual(r.status, 200)
                self.assertEqual(r.getheader("Content-Type"), kind)
                self.assertEqual(r.getheader("Cache-Control"), cache)
        # An unchanged unversioned file is answered with a 304.
        r, _ = self.get("/index.html")
        r2, body = self.get("/index.html", {"If-Modified-Since": r.getheader("Last-Modified")})
        self.assertEqual((r2.status, body), (304, b""))
        r, body = self.get("/index.html", method="HEAD")
        self.assertEqual((r.status, body), (200, b""))

    def test_nothing_outside_the_folder_nor_the_packed_copies_by_name_nor_a_listing(self):
        for path in ("/../secret.txt", "/%2e%2e/secret.txt", "/fuelrun.wasm.br", "/missing.js", "/nothere/"):
            with self.subTest(path=path):
                r, body = self.get(path)
                self.assertEqual(r.status, 404)
                self.assertNotIn(b"not for the web", body)
        os.mkdir(os.path.join(self.site, "folder"))
        r, _ = self.get("/folder/")
        self.assertEqual(r.status, 404)
        r, _ = self.get("/folder?x=1")
        self.assertEqual((r.status, r.getheader("Location")), (301, "/folder/?x=1"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
