/*
 * Keeps problems in the order they were added and prints them one per line, leaving out the row or
 * the field when a problem has none.
 */
#include "game/data/static/VQStaticDataReport.h"

namespace cafe {

std::string VQStaticDataReport::Problem::ToString() const {
    // A problem in row 3 reads like "file row 3 field UnitPrice: must be above 0".
    std::string text = file;
    if (row != kNoRow) text += " row " + std::to_string(row);
    if (!field.empty()) text += " field " + field;
    text += ": " + message;
    return text;
}

void VQStaticDataReport::Add(std::string_view file, int row, std::string_view field, std::string message) {
    _problems.push_back(Problem{std::string(file), row, std::string(field), std::move(message)});
}

bool VQStaticDataReport::Has(std::string_view file, int row, std::string_view field) const {
    for (const auto& p : _problems) {
        if (p.file == file && p.row == row && p.field == field) return true;
    }
    return false;
}

std::string VQStaticDataReport::ToString() const {
    std::string text;
    for (const auto& p : _problems)
        text += p.ToString() + "\n";
    return text;
}

}  // namespace cafe
