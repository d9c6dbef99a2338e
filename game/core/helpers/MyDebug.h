#pragma once
// Log lines with the studio's debug prefix.
#include <string>
#include <string_view>

namespace cafe {

class MyDebug {
public:
    static inline std::string header = "[ MYDEBUG ] ";

    static void Log(std::string_view str);
    static void LogWarning(std::string_view str);
    static void LogError(std::string_view str);
};

}  // namespace cafe
