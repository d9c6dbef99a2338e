#pragma once
// The executable's command line: parsed and checked before anything starts, so a wrong value
// is an error with a non-zero exit rather than a run that does something else.
#include <iosfwd>
#include <optional>

#include "app/AppMain.h"

namespace cafe::app {

// Fills `options` from argv. Returns the exit code when the process should stop here (help was
// printed: 0; a bad argument was reported on `err`: non-zero), nothing when the run goes on.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out,
                                    std::ostream& err);

}  // namespace cafe::app
