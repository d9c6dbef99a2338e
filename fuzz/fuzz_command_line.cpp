// Feeds arbitrary command lines to the game's parser: the input's NUL bytes split the arguments.
// A line the parser accepts must hold values the run can use.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"cafe"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(char(data[i]));
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    cafe::app::Options options;
    std::ostringstream out, err;
    const auto exit = cafe::app::ParseCommandLine(int(argv.size()), argv.data(), options, out, err);
    if (exit) return 0;
    if (options.frames < 0) __builtin_trap();
    if (options.demo && !cafe::app::IsDemoName(options.demoName)) __builtin_trap();
    return 0;
}
