#pragma once
// Pooled guidance objects go back to the hub's pool; with no hub (a scene torn down, a bare
// test scene) they are destroyed instead.
namespace cafe {

class VQObjectPoolItemBase;

class VQPoolReturn {
public:
    static void ReturnOrDestroy(VQObjectPoolItemBase* item);
};

}  // namespace cafe
