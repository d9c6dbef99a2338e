#pragma once
// Base of every designer table: read-only for the run, answering each missing key with a fixed
// fallback of its own. The hub calls InitializeData once so a table can build its caches.

namespace cafe {

class VQStaticDataBase {
public:
    virtual ~VQStaticDataBase() = default;
    virtual void InitializeData() {}
};

}  // namespace cafe
