/*
 * Each Set notes the variable's present state in a list before changing it, and the destructor
 * plays that list back.
 */
#pragma once
// Sets (or, with nullptr, removes) environment variables for its lifetime and puts the old
// values back afterwards.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cafe::test {

class ScopedEnv {
public:
    ScopedEnv() = default;
    // A copy would hold the same saved values and restore them a second time, at its own end.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        // Newest first, so repeated names end at the oldest value: with "1" in place, setting "2"
        // then "3" saves "1" and "2", and the walk restores "2", then "1".
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

    ScopedEnv& Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied because a later setenv may invalidate getenv's pointer. An empty
        // optional means the variable was unset, which differs from set but empty.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            ::setenv(name.c_str(), value, 1);
        } else {
            ::unsetenv(name.c_str());
        }
        return *this;
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

}  // namespace cafe::test
