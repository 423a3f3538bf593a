/*
 * Looks for a session bus first in the environment, then on the file system, and changes the
 * environment only when both come up empty.
 */
#include "app/session_bus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

bool UserBusSocketExists() {
    const char* runtimeDirectory = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDirectory == nullptr || *runtimeDirectory == '\0') return false;
    const std::string socketPath = std::string(runtimeDirectory) + "/bus";
    struct stat status {};
    // stat follows symbolic links, so a link to a socket counts; a regular file does not.
    return stat(socketPath.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

void AvoidStartingASessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((address != nullptr && *address != '\0') || UserBusSocketExists()) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
