#pragma once
// Kept for the shared framework's completeness; it has no operations.

namespace cafe {

class UtilConverter {};

}  // namespace cafe
