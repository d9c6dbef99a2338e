#pragma once
// Marked ("dirty") notification ids of the level-game template, with listeners per id.
#include <functional>
#include <unordered_map>

#include "engine/core/Signal.h"
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class ArchiveNotification : public FileArchiveBase {
public:
    using VQCharacterType = DescriptorElement::VQCharacterType;
    using Listener = std::function<void(int, bool)>;
    using ListenerId = eng::Signal<int, bool>::Id;
    static constexpr int32_t kSignature = 282204259;

    void SetDirty(int id, bool dirty);
    bool GetDirty(int id) const { return _notifications.GetOr(id, false); }
    // Calls the listener at once when the id has a stored flag; the id removes it again.
    ListenerId AddNotificationListener(int id, Listener onEvent);
    void RemoveNotificationListener(int id, ListenerId onEvent);
    void RemoveAllNotificationListener();

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<int32_t, bool> _notifications;
    eng::OrderedMap<VQCharacterType, bool> _notificationCharacter;
    std::unordered_map<int, eng::Signal<int, bool>> _OnNotificationChanged;
    std::unordered_map<VQCharacterType, eng::Signal<>> _OnNotificationCharacterChanged;
    std::unordered_map<int, eng::Signal<>> _OnNotificationSpaceInInventoryChanged;
};

}  // namespace cafe
