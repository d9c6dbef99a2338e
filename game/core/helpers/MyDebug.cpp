/*
 * Puts one shared, replaceable header string in front of each message and forwards it to the
 * engine log by severity.
 */
#include "game/core/helpers/MyDebug.h"

#include "engine/core/Log.h"

namespace cafe {

void MyDebug::Log(std::string_view str) {
    eng::Log::Info(header + std::string(str));
}

void MyDebug::LogWarning(std::string_view str) {
    eng::Log::Warning(header + std::string(str));
}

void MyDebug::LogError(std::string_view str) {
    eng::Log::Error(header + std::string(str));
}

}  // namespace cafe
