#pragma once
// Shuffle bags: a fixed number of random transpositions drawn from the shared generator. Not a
// uniform permutation; a small count keeps entries near their places, which callers rely on
// being reproducible.
#include <utility>
#include <vector>

#include "game/core/helpers/RandomGenerator.h"

namespace cafe {

class UtilShuffler {
public:
    template <class T>
    static void ShuffleList(std::vector<T>& lst, int shuffleCount) {
        if (lst.size() < 2) return;
        const int count = static_cast<int>(lst.size());
        auto& rng = RandomGenerator::Instance();
        for (int n = 0; n < shuffleCount; ++n) {
            int i = rng.GetRange(0, count);
            int j = rng.GetRange(0, count);
            if (i != j) std::swap(lst[size_t(i)], lst[size_t(j)]);
        }
    }
    template <class T>
    static void ShuffleList(std::vector<T>* lst, int shuffleCount) {
        if (lst) ShuffleList(*lst, shuffleCount);
    }

    static std::vector<int> GetShuffledListInt(int startIndex, int elementCount, int shuffleCount) {
        std::vector<int> out;
        if (elementCount <= 0) return out;
        out.reserve(size_t(elementCount));
        for (int i = 0; i < elementCount; ++i)
            out.push_back(startIndex + i);
        ShuffleList(out, shuffleCount);
        return out;
    }
};

}  // namespace cafe
