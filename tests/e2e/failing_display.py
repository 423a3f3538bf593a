#!/usr/bin/python3
"""Display servers that fail their clients, for tests/e2e/no_display.sh.

Each writes the display's name to READY once it listens.
  failing_display.py close tcp READY              an X server on a free loopback port: closes each connection
  failing_display.py close SOCKET READY           a compositor that closes each connection
  failing_display.py protocol-error SOCKET READY  sends wl_display.error and holds the connection open
  failing_display.py nothing-offered SOCKET READY answers every wl_display.sync, announces no global
  failing_display.py relay SOCKET COMPOSITOR READY
      passes everything between one client and COMPOSITOR both ways, then a second
      in sends wl_display.error at a message boundary and holds the connection open
  failing_display.py cut x11 SERVER CUT COUNT READY       (on a free local display)
  failing_display.py cut wayland SOCKET SERVER CUT COUNT READY
      relays each client to SERVER (an X server's or a compositor's socket) and
      closes both ends once the server has sent CUT bytes (a number read from the
      file CUT as the client connects, "none" for never; for X11 counted from the
      end of the setup reply, so that -8 cuts its last 8 bytes); the bytes passed
      so far, counted the same way, are written to the file COUNT
"""
import array
import os
import selectors
import signal
import socket
import struct
import sys
import time


def display_error(text):
    """wl_display.error on wl_display itself, code 1 (invalid method)."""
    text += b"\0" * (4 - len(text) % 4)
    arguments = struct.pack("<III", 1, 1, len(text)) + text
    return struct.pack("<II", 1, (8 + len(arguments)) << 16) + arguments


def whole_messages(data):
    """How many bytes at the start of data are whole Wayland messages."""
    whole = 0
    while len(data) - whole >= 8:
        size = struct.unpack("<I", data[whole + 4 : whole + 8])[0] >> 16
        if len(data) - whole < size:
            break
        whole += size
    return whole


def claim_local_display():
    """A local X11 display number of this process's own, as X servers claim one: a
    lock file naming the server's process, then the socket in /tmp/.X11-unix (which
    carries descriptors, as the MIT-SHM extension needs; a TCP display would not)."""
    os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
    for display in range(70, 1000):
        lock = "/tmp/.X%d-lock" % display
        try:
            descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(descriptor, b"%10d\n" % os.getpid())
        os.close(descriptor)
        path = "/tmp/.X11-unix/X%d" % display
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            if os.path.exists(path):
                os.unlink(path)
            listener.bind(path)
        except OSError:
            os.unlink(lock)
            listener.close()
            continue
        claimed.extend([lock, path])
        return listener, ":%d" % display
    sys.exit("no free local X11 display")


claimed = []


def release_claimed(*_):
    for path in claimed:
        try:
            os.unlink(path)
        except OSError:
            pass
    os._exit(0)


def listen(where, ready):
    if where == "x11-local":
        listener, name = claim_local_display()
    elif where == "tcp":
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        for display in range(70, 200):
            try:
                listener.bind(("127.0.0.1", 6000 + display))
                break
            except OSError:
                continue
        else:
            sys.exit("no free X11 port on loopback")
        name = "127.0.0.1:%d" % display
    else:
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(where)
        name = where
    listener.listen(8)
    with open(ready + ".tmp", "w") as file:
        file.write(name)
    os.rename(ready + ".tmp", ready)
    return listener


def answer_syncs(connection):
    connection.settimeout(5)
    pending = b""
    try:
        while True:
            received = connection.recv(4096)
            if not received:
                return
            pending += received
            whole = whole_messages(pending)
            at = 0
            while at < whole:
                sender, size_and_opcode = struct.unpack("<II", pending[at : at + 8])
                if sender == 1 and size_and_opcode & 0xFFFF == 0:
                    callback = struct.unpack("<I", pending[at + 8 : at + 12])[0]
                    connection.send(struct.pack("<III", callback, 12 << 16, 1))
                at += size_and_opcode >> 16
            pending = pending[whole:]
    except OSError:
        pass


def receive(source):
    data, ancillary, _, _ = source.recvmsg(65536, socket.CMSG_SPACE(28 * 4))
    fds = array.array("i")
    for level, kind, payload in ancillary:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
    return data, list(fds)


def send(target, data, fds):
    if not data:
        for fd in fds:
            os.close(fd)
        return
    ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
    target.sendmsg([data], ancillary)
    for fd in fds:
        os.close(fd)


def relay(listen_at, compositor_at, ready):
    client, _ = listen(listen_at, ready).accept()
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(compositor_at)
    selector = selectors.DefaultSelector()
    selector.register(client, selectors.EVENT_READ)
    selector.register(server, selectors.EVENT_READ)
    failing_at = time.monotonic() + 1.0
    to_client = b""
    while time.monotonic() < failing_at:
        for key, _ in selector.select(0.05):
            data, fds = receive(key.fileobj)
            if not data:
                return
            if key.fileobj is client:
                send(server, data, fds)
                continue
            # Whole messages only, so the error can follow any of them.
            to_client += data
            whole = whole_messages(to_client)
            send(client, to_client[:whole], fds)
            to_client = to_client[whole:]
    client.send(display_error(b"the relay failed this client"))
    time.sleep(20)


def x11_setup_length(data):
    """The X11 setup reply's length once its header has come, else None."""
    if len(data) < 8:
        return None
    order = "<" if data[:1] != b"B" else ">"
    return 8 + 4 * struct.unpack(order + "H", data[6:8])[0]


def cut_relay(kind, listen_at, server_at, cut_file, count_file, ready):
    listener = listen(listen_at, ready)
    while True:
        client, _ = listener.accept()
        with open(cut_file) as file:
            text = file.read().strip()
        cut = None if text == "none" else int(text)
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.connect(server_at)
        selector = selectors.DefaultSelector()
        selector.register(client, selectors.EVENT_READ)
        selector.register(server, selectors.EVENT_READ)
        # X11: the client's byte order comes first, so the setup's length is read
        # from the server's first bytes; the cut counts from its end.
        head = b""
        setup = 0 if kind == "wayland" else None
        passed = 0
        open_ = True
        while open_:
            for key, _ in selector.select():
                try:
                    data, fds = receive(key.fileobj)
                except OSError:
                    data, fds = b"", []
                if not data:
                    open_ = False
                    break
                if key.fileobj is client:
                    send(server, data, fds)
                    continue
                if setup is None:
                    head += data
                    setup = x11_setup_length(head)
                start = passed
                passed += len(data)
                limit = None if cut is None or setup is None else setup + cut
                if limit is not None and passed >= limit:
                    send(client, data[: max(0, limit - start)], fds)
                    passed = limit
                    open_ = False
                else:
                    send(client, data, fds)
                with open(count_file + ".tmp", "w") as file:
                    file.write(str(passed - (setup or 0)))
                os.rename(count_file + ".tmp", count_file)
                if not open_:
                    break
        selector.close()
        client.close()
        server.close()


def main():
    how = sys.argv[1]
    if how == "cut":
        if sys.argv[2] == "x11":
            signal.signal(signal.SIGTERM, release_claimed)
            signal.signal(signal.SIGINT, release_claimed)
            try:
                cut_relay("x11", "x11-local", *sys.argv[3:7])
            finally:
                release_claimed()
        else:
            cut_relay("wayland", *sys.argv[3:8])
        return
    if how == "relay":
        relay(*sys.argv[2:5])
        return
    listener = listen(*sys.argv[2:4])
    while True:
        connection, _ = listener.accept()
        if how == "protocol-error":
            connection.settimeout(2)
            try:
                connection.recv(4096)
            except OSError:
                pass
            connection.send(display_error(b"refused"))
            time.sleep(5)
        elif how == "nothing-offered":
            answer_syncs(connection)
        connection.close()


main()
