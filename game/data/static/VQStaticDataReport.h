#pragma once
// Problems found in the designer tables, each named by file, row and field so a designer can find
// it. Loading and validation add to it; nothing here stops the game.
#include <string>
#include <string_view>
#include <vector>

namespace cafe {

class VQStaticDataReport {
public:
    static constexpr int kNoRow = -1;

    struct Problem {
        std::string file;
        int row = kNoRow;  // index in the file's row list; kNoRow for a table-wide problem
        std::string field;
        std::string message;
        std::string ToString() const;
    };

    void Add(std::string_view file, int row, std::string_view field, std::string message);
    const std::vector<Problem>& Problems() const { return _problems; }
    bool IsEmpty() const { return _problems.empty(); }
    // Whether some problem names exactly this place (a row of kNoRow matches table-wide problems).
    bool Has(std::string_view file, int row, std::string_view field) const;
    // One problem per line.
    std::string ToString() const;

private:
    std::vector<Problem> _problems;
};

}  // namespace cafe
