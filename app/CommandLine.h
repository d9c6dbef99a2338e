#pragma once
// The executable's command line: parsed and checked before anything starts, so a wrong value
// is an error with a non-zero exit rather than a run that does something else.
#include <iosfwd>
#include <optional>
#include <string>

#include "app/AppMain.h"

namespace cafe::app {

// The named demo scenes of --demo; without a name it shows the rendering demo.
inline constexpr const char* kDemoNames[] = {"player", "world"};
bool IsDemoName(const std::string& name);

// Fills `options` from argv. Returns the exit code when the process should stop here (help was
// printed: 0; a bad argument was reported on `err`: non-zero), nothing when the run goes on.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out,
                                    std::ostream& err);

}  // namespace cafe::app
