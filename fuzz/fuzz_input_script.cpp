// Feeds arbitrary text to the scripted-input parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ScriptedInput script;
    std::string error;
    // The outcome and error text are ignored: refusing a script is fine, so only a crash or
    // sanitizer report counts.
    script.Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    return 0;
}
