"""Forwards the page's /api/ requests to the leaderboard server, so that a static server
serving the web build gives the page and the API one origin. Mix ApiProxy in before the
static handler and set its `upstream` to the server's address (http://127.0.0.1:PORT)."""
import http.client
import urllib.parse

MOST_BODY = 512 * 1024


class ApiProxy:
    upstream = None

    def do_GET(self):
        if not self._forwarded("GET"):
            super().do_GET()

    def do_POST(self):
        if not self._forwarded("POST"):
            self.send_error(405)

    def _forwarded(self, method):
        if not self.upstream or not self.path.startswith("/api/"):
            return False
        length = int(self.headers.get("Content-Length") or 0)
        if length > MOST_BODY:
            self.send_error(413)
            return True
        body = self.rfile.read(length) if length else None
        target = urllib.parse.urlsplit(self.upstream)
        connection = http.client.HTTPConnection(target.hostname, target.port, timeout=30)
        try:
            connection.request(method, self.path, body, {"Content-Type": "application/json"})
            answer = connection.getresponse()
            payload = answer.read()
        except OSError:
            self.send_error(502, "the leaderboard server cannot be reached")
            return True
        finally:
            connection.close()
        self.send_response(answer.status)
        self.send_header("Content-Type", answer.getheader("Content-Type", "application/json"))
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)
        return True
