#pragma once
// What a headless run of the cafe did, read from the world and its records once a frame: each
// checkout with its amount, tips put in the tip boxes, customers and cars that came, stock
// orders and delivery orders that came and went, moves of the task chain, and at the end the
// money, energy and the day's clock. One short line each, for a person to read in a review.
#include <set>
#include <string>
#include <vector>

namespace cafe::test {

class RunJournal {
public:
    // Takes the starting point: nothing before this is written down.
    void Start();
    // Compares the world with the last frame's and notes every change.
    void Observe();
    // The closing line of the money, energy, day and clock, the frames and the task.
    void Finish(long long frames);

    const std::vector<std::string>& Lines() const { return _lines; }
    std::string Text() const;
    int Checkouts() const { return _checkouts; }
    int Spawns() const { return _spawns; }

private:
    struct Figures {
        float income = 0;
        float tips = 0;
        float money = 0;
        int task = -1;
        int customersCounted = 0;
        std::set<unsigned long long> orders;
        std::set<unsigned long long> deliveries;
        std::set<const void*> customers;
        std::set<const void*> cars;
    };
    static Figures Read();
    void Note(const std::string& what);

    Figures _last;
    std::vector<std::string> _lines;
    int _checkouts = 0;
    int _spawns = 0;
};

}  // namespace cafe::test
