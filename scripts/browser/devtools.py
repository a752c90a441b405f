"""Drives headless Chromium over its DevTools protocol, with Python's standard library alone.

    with Browser(profile_folder) as browser:
        page = browser.page()
        page.open("http://127.0.0.1:8000/?seed=1")
        page.wait_for("window.lidorra && window.lidorra.frames >= 1", 120)
        page.press("s")
        png = page.screenshot()

Chromium draws WebGL 2 on its built-in software renderer (SwiftShader), so the page works on
a machine without a GPU or a display. Everything slow is waited for as a condition polled
with a deadline, never as a fixed pause.
"""

import base64
import http.client
import json
import os
import re
import socket
import struct
import subprocess
import time

# The page's size: the window a player would open, and the size of every screenshot.
WIDTH = 1024
HEIGHT = 768

# What Chromium needs headless: WebGL 2 on SwiftShader (without a GPU it offers none unless
# told that the software renderer is wanted), no sandbox (it cannot set one up as root or in
# a container), none of a new profile's first-run pages, and no sound device.
CHROMIUM_FLAGS = [
    "--headless=new",
    "--no-sandbox",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--mute-audio",
    "--hide-scrollbars",
    f"--window-size={WIDTH},{HEIGHT}",
    "--remote-debugging-port=0",
]

# Keys as the DevTools protocol sends them: the DOM's key and code, the Windows key code
# (the DOM's keyCode, which Emscripten's GLFW reads) and the text a press types.
KEYS = {
    "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
    "Right": ("ArrowRight", "ArrowRight", 39, ""),
    "Space": (" ", "Space", 32, " "),
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, ""),
}


class DevToolsError(Exception):
    """The browser failed, closed the connection, or a command came back with an error."""


class WebSocket:
    """A minimal WebSocket client (RFC 6455): text messages, pings answered, no extensions."""

    def __init__(self, url, timeout):
        match = re.fullmatch(r"ws://([^/:]+):(\d+)(/.*)", url)
        if not match:
            raise DevToolsError(f"not a ws:// address: {url}")
        host, port, path = match.group(1), int(match.group(2)), match.group(3)
        self.sock = socket.create_connection((host, port), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        request = (
            f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
            f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n"
        )
        self.sock.sendall(request.encode())
        received = b""
        while b"\r\n\r\n" not in received:
            received += self._receive()
        head, rest = received.split(b"\r\n\r\n", 1)
        self.buffer = bytearray(rest)  # frames not yet taken
        self.message = b""  # the fragments of a message not yet whole
        if not head.startswith(b"HTTP/1.1 101"):
            raise DevToolsError("the browser refused the connection: " + head.decode(errors="replace"))

    def _receive(self):
        data = self.sock.recv(1 << 16)
        if not data:
            raise DevToolsError("the browser closed the connection")
        return data

    def _frame(self):
        """Takes one whole frame from the buffer as (first byte, payload), or None if the
        buffer holds less: a timeout while waiting for the rest then loses nothing."""
        if len(self.buffer) < 2:
            return None
        first, length, start = self.buffer[0], self.buffer[1] & 0x7F, 2
        if length == 126:
            if len(self.buffer) < 4:
                return None
            (length,), start = struct.unpack("!H", self.buffer[2:4]), 4
        elif length == 127:
            if len(self.buffer) < 10:
                return None
            (length,), start = struct.unpack("!Q", self.buffer[2:10]), 10
        if len(self.buffer) < start + length:
            return None
        payload = bytes(self.buffer[start : start + length])  # a server never masks
        del self.buffer[: start + length]
        return first, payload

    def _send_frame(self, opcode, payload):
        # A client masks every frame it sends (the mask may be any four bytes).
        header = bytes([0x80 | opcode])
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        elif len(payload) < 1 << 16:
            header += bytes([0x80 | 126]) + struct.pack("!H", len(payload))
        else:
            header += bytes([0x80 | 127]) + struct.pack("!Q", len(payload))
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def send(self, text):
        self._send_frame(0x1, text.encode())

    def receive(self, timeout):
        """The next whole text message; raises socket.timeout after `timeout` seconds."""
        self.sock.settimeout(timeout)
        while True:
            frame = self._frame()
            if frame is None:
                self.buffer += self._receive()
                continue
            first, payload = frame
            opcode = first & 0x0F
            if opcode == 0x8:
                raise DevToolsError("the browser closed the connection")
            if opcode == 0x9:
                self._send_frame(0xA, payload)
            elif opcode in (0x0, 0x1):
                self.message += payload
                if first & 0x80:  # the last fragment
                    message, self.message = self.message, b""
                    return message.decode()

    def close(self):
        self.sock.close()


class Page:
    """One tab: commands, their answers, and the console lines and errors it reported."""

    def __init__(self, url, timeout=60):
        self.timeout = timeout
        self.socket = WebSocket(url, timeout)
        self.next_id = 0
        self.console = []  # every console message and uncaught exception, as text
        self.events = []  # other events, as (method, params), until taken
        self.command("Runtime.enable")
        self.command("Page.enable")
        # Headless, the page never has the focus a window would: pretend it does, or the
        # canvas would not take key events.
        self.command("Emulation.setFocusEmulationEnabled", enabled=True)
        self.command(
            "Emulation.setDeviceMetricsOverride",
            width=WIDTH,
            height=HEIGHT,
            deviceScaleFactor=1,
            mobile=False,
        )

    def command(self, method, **params):
        """Sends a command and returns its result, keeping the events that come before it."""
        self.next_id += 1
        sent = self.next_id
        self.socket.send(json.dumps({"id": sent, "method": method, "params": params}))
        deadline = time.monotonic() + self.timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise DevToolsError(f"no answer to {method} in {self.timeout} s")
            try:
                message = json.loads(self.socket.receive(left))
            except socket.timeout:
                continue
            if message.get("id") == sent:
                if "error" in message:
                    raise DevToolsError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})
            if "method" in message:
                self._keep(message["method"], message.get("params", {}))

    def _keep(self, method, params):
        if method == "Runtime.consoleAPICalled":
            texts = [str(a.get("value", a.get("description", ""))) for a in params.get("args", [])]
            self.console.append(" ".join(texts))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            thrown = details.get("exception", {}).get("description") or details.get("text")
            self.console.append(f"Uncaught: {thrown}")
        else:
            self.events.append((method, params))

    def open(self, url):
        """Navigates and waits until the new page's document has loaded (`url` differs from
        the page shown before, or the old page could be taken for the new one)."""
        self.events.clear()
        self.command("Page.navigate", url=url)
        loaded = f"location.href === {json.dumps(url)} && document.readyState === 'complete'"
        if not self.wait_for(loaded, self.timeout):
            raise DevToolsError(f"{url} did not load in {self.timeout} s")

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page (a promise is awaited)."""
        result = self.command(
            "Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True
        )
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            thrown = details.get("exception", {}).get("description") or details.get("text")
            raise DevToolsError(f"{expression}: {thrown}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds, every=0.25):
        """Polls until the expression is truthy and returns its value; None after `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() >= deadline:
                return None
            time.sleep(every)

    def key(self, name, kind):
        """Sends one key event: `kind` is "keyDown" or "keyUp"; `name` a letter or of KEYS."""
        if name in KEYS:
            key, code, virtual, text = KEYS[name]
        else:  # a letter or a digit
            key, code, virtual, text = name.lower(), "", ord(name.upper()), name.lower()
            code = ("Key" if name.isalpha() else "Digit") + name.upper()
        event = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": virtual}
        if kind == "keyDown" and text:
            event["text"] = text
        self.command("Input.dispatchKeyEvent", **event)

    def press(self, name):
        """A key pressed and released."""
        self.key(name, "keyDown")
        self.key(name, "keyUp")

    def mouse(self, kind, x, y, button="none", clicks=0):
        """One mouse event at (x, y) in CSS pixels: mouseMoved, mousePressed or mouseReleased."""
        self.command(
            "Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, clickCount=clicks
        )

    def click(self, x, y, button="left"):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, button, 1)
        self.mouse("mouseReleased", x, y, button, 1)

    def screenshot(self):
        """The page as it shows now, as PNG bytes."""
        return base64.b64decode(self.command("Page.captureScreenshot", format="png")["data"])

    def close(self):
        self.socket.close()


class Browser:
    """Headless Chromium with a profile of its own in `profile` (an existing folder): a
    fresh folder means empty storage; the same folder again keeps what a page stored."""

    def __init__(self, profile, timeout=60):
        self.profile = profile
        self.timeout = timeout
        self.log_path = os.path.join(profile, "chromium.log")
        self.process = None
        self.pages = []

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *unused):
        self.stop()

    def start(self):
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(
                ["chromium", *CHROMIUM_FLAGS, f"--user-data-dir={self.profile}", "about:blank"],
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=log,
            )
        # Chromium names the port it took on standard error: "DevTools listening on ws://...".
        deadline = time.monotonic() + self.timeout
        while True:
            with open(self.log_path, errors="replace") as log:
                match = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", log.read())
            if match:
                self.port = int(match.group(1))
                return
            if self.process.poll() is not None or time.monotonic() >= deadline:
                with open(self.log_path, errors="replace") as log:
                    said = " / ".join(log.read().strip().splitlines()[-3:])
                raise DevToolsError(f"Chromium did not start: {said or 'nothing said'}")
            time.sleep(0.1)

    def _get(self, path):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=self.timeout)
        try:
            connection.request("GET", path)
            return json.loads(connection.getresponse().read())
        finally:
            connection.close()

    def page(self):
        """The browser's first tab, connected."""
        deadline = time.monotonic() + self.timeout
        while True:
            tabs = [t for t in self._get("/json/list") if t.get("type") == "page"]
            if tabs:
                page = Page(tabs[0]["webSocketDebuggerUrl"], self.timeout)
                self.pages.append(page)
                return page
            if time.monotonic() >= deadline:
                raise DevToolsError("Chromium opened no tab")
            time.sleep(0.1)

    def stop(self):
        for page in self.pages:
            page.close()
        self.pages.clear()
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(self.timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
