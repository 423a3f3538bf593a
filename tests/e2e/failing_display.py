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
"""
import array
import os
import selectors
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


def listen(where, ready):
    if where == "tcp":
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


def main():
    how = sys.argv[1]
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
