#pragma once
// The hubs and records the order-app pages read, each safe to call while a hub is missing.
#include <string>
#include <string_view>

#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace eng {
class Transform;
}

namespace cafe {

class ArchiveCityDataWrapper;
class ArchiveItems;
struct VQStaticTaskInfoData;

struct OrderAppLookup {
    template <class T>
    static T* Popup(VQObjectPoolItemType type, eng::Transform* parent) {
        if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return nullptr;
        return Managers::Instance()->ObjectPool()->PopupObject<T>(type, parent);
    }
    template <class T>
    static T* Create(VQObjectPoolItemType type, eng::Transform* parent) {
        if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return nullptr;
        return Managers::Instance()->ObjectPool()->CreateObject<T>(type, parent);
    }
    static ArchiveItems* Items();
    static ArchiveCityDataWrapper* City();
    // The current cafe level; 0 without records.
    static int CafeLevel();
    // The current task row, or null: no hubs, no cafe records, or every task cleared.
    static const VQStaticTaskInfoData* CurrentTask();
    // The localised term; the key itself without the localisation front end.
    static std::string Term(std::string_view key);
    // An inform message of a localised key, shown for `seconds`.
    static void Inform(const std::string& key, float seconds);
};

}  // namespace cafe
