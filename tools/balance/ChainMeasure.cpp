/*
 * Reads a measured play from JSON into plain records and refuses whatever the forecast could not
 * index or add up. Load reads the file and passes its text to Parse, which checks the header
 * fields and then each day in turn. Three small readers do the field checks, with Whole and Amount
 * both built on Number. The first problem ends the parse with a message, and by then the output
 * may already be partly filled.
 */
#include "tools/balance/ChainMeasure.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace cafe::balance {
namespace {

using Json = nlohmann::json;

// The type test comes before get, which would otherwise throw on a value of another type. `out` is
// left alone on failure.
bool Number(const Json& row, const char* name, double& out, std::string& error) {
    const auto it = row.find(name);
    if (it == row.end() || !it->is_number() || !std::isfinite(it->get<double>())) {
        error = std::string("\"") + name + "\" is missing or no number";
        return false;
    }
    out = it->get<double>();
    return true;
}

bool Whole(const Json& row, const char* name, int& out, std::string& error) {
    double v = 0;
    if (!Number(row, name, v, error)) return false;
    // 3.0 passes as 3, while 2.5 and -1 are refused. The limit of 1e9 keeps the conversion to int
    // in range.
    if (v != std::floor(v) || v < 0 || v > 1e9) {
        error = std::string("\"") + name + "\" is no count";
        return false;
    }
    out = int(v);
    return true;
}

// Lets negative values through; Parse rules them out for the amounts that cannot go below zero.
bool Amount(const Json& row, const char* name, float& out, std::string& error) {
    double v = 0;
    if (!Number(row, name, v, error)) return false;
    out = float(v);
    return true;
}

}  // namespace

bool ChainMeasure::Parse(std::string_view text, ChainMeasure& out, std::string& error) {
    out = ChainMeasure{};
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "no JSON object";
        return false;
    }
    int seed = 0;
    if (!Whole(doc, "seed", seed, error)) return false;
    out.seed = unsigned(seed);
    const auto finish = doc.find("finishDay");
    // A missing finish day and a null one both mean that the chain was not finished.
    if (finish != doc.end() && !finish->is_null()) {
        int day = 0;
        if (!Whole(doc, "finishDay", day, error)) return false;
        out.finishDay = day;
    }
    const auto days = doc.find("days");
    if (days == doc.end() || !days->is_array() || days->empty()) {
        error = "\"days\" lists no day";
        return false;
    }
    for (const Json& row : *days) {
        if (!row.is_object()) {
            error = "a day is no object";
            return false;
        }
        MeasuredDay d;
        std::string field;
        // The && chain stops at the first bad field, so `field` names that one.
        bool ok = Whole(row, "day", d.day, field) && Whole(row, "checkouts", d.checkouts, field) &&
                        Amount(row, "sales", d.sales, field) && Amount(row, "tips", d.tips, field) &&
                        Amount(row, "deliveries", d.deliveries, field) && Amount(row, "rewards", d.rewards, field) &&
                        Amount(row, "stockBought", d.stockBought, field) && Whole(row, "level", d.level, field) &&
                        Amount(row, "money", d.money, field) && Whole(row, "energy", d.energy, field) &&
                        Whole(row, "stars", d.stars, field) && Whole(row, "taskIndex", d.taskIndex, field);
        // Older files booked services and trainings with the stock.
        if (ok && row.contains("spent")) ok = Amount(row, "spent", d.spent, field);
        if (!ok) {
            // Uses the position in the list, since the row's own day number may be what failed to
            // read.
            error = "day " + std::to_string(out.days.size() + 1) + ": " + field;
            return false;
        }
        // Guarantees that index k holds day k + 1, so neighbouring entries are consecutive days.
        // Gaps, repeats and lists not starting at 1 fail here.
        if (d.day != int(out.days.size()) + 1) {
            error = "day " + std::to_string(d.day) + " stands where day " + std::to_string(out.days.size() + 1) +
                    " belongs";
            return false;
        }
        // Money is not in this test, so a negative balance at the close is accepted.
        if (d.sales < 0 || d.tips < 0 || d.deliveries < 0 || d.stockBought < 0 || d.spent < 0 || d.rewards < 0) {
            error = "day " + std::to_string(d.day) + ": a negative amount";
            return false;
        }
        out.days.push_back(d);
    }
    if (out.finishDay && *out.finishDay > int(out.days.size())) {
        error = "the finish day lies after the last measured day";
        return false;
    }
    return true;
}

bool ChainMeasure::Load(const std::string& path, ChainMeasure& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), out, error);
}

}  // namespace cafe::balance
