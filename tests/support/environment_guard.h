// Sets an environment variable for a scope and puts back what was there.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class TEnvironmentGuard {
public:
    TEnvironmentGuard(std::string name, const std::string& value) : Name(std::move(name)) {
        // Copied before setenv, which may invalidate the pointer from getenv. A variable set to an
        // empty text is still saved, as distinct from one that was not set.
        if (const char* saved = std::getenv(Name.c_str())) Saved = saved;
        setenv(Name.c_str(), value.c_str(), 1);
    }
    ~TEnvironmentGuard() {
        if (Saved) {
            setenv(Name.c_str(), Saved->c_str(), 1);
        } else {
            unsetenv(Name.c_str());
        }
    }
    TEnvironmentGuard(const TEnvironmentGuard&) = delete;
    TEnvironmentGuard& operator=(const TEnvironmentGuard&) = delete;

    // Leaves Saved alone, so the destructor still restores the value from before the guard.
    void Set(const std::string& value) { setenv(Name.c_str(), value.c_str(), 1); }

private:
    std::string Name;
    std::optional<std::string> Saved;
};
