// Where no session bus runs, the program must not start one: libdbus would
// otherwise launch a dbus-daemon (through dbus-launch --autolaunch) for Qt's
// accessibility bridge, and that daemon and its socket outlive the program.
// Accessibility then stays off, silently.
#pragma once

// Before the application object exists: when DBUS_SESSION_BUS_ADDRESS is unset
// or empty and no user bus socket is at $XDG_RUNTIME_DIR/bus, sets the address
// to "disabled:", which libdbus refuses without launching anything.
void AvoidStartingASessionBus();
