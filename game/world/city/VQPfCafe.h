/*
 * Declares a component that holds scene references and answers lookups by section level, service
 * type and staff type. Section contents and staff points are declared twice, as vectors of small
 * records and as ordered maps keyed by level or staff type. The getters hand out raw pointers
 * while the fields hold Refs, so a caller gains no ownership through them. One flag accompanies
 * the default furniture list and another the maps.
 */
#pragma once
// The cafe building inside the city: its sections, the desk and trash can each section adds, the
// open sign, the doors, the three desks, the two services' visible states, the drive-through lane,
// the scene's default furniture and the staff points.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/OrderedMap.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace eng {
// Forward declarations suffice because these types appear here only behind pointers and Refs; code
// that calls into them must include their headers.
class GameObject;
class SplinePath;
class Transform;
class WorldText;
}  // namespace eng

namespace cafe {

class VQPfBeverageMachineBase;
class VQPfCafeSection;
class VQPfCashierDeskBase;
class VQPfDeliveryDesk;
class VQPfDriveThruDesk;
class VQPfFrontDesk;
class VQPfInventoryItemBase;
class VQPfSignBoardOpen;
class VQPfTrashCanBase;
class VQRotatingDoor;

class VQPfCafe : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQStaffType = DescriptorElement::VQStaffType;
    using VQCafeServiceType = DescriptorElement::VQCafeServiceType;

    // Ties a section level to the desk and trash can recorded for it; either Ref can be empty, as
    // both start that way.
    struct _VQNewContentsInSection {
        int SectionLevel = 0;
        eng::Ref<VQPfCashierDeskBase> CashierDesk;
        eng::Ref<VQPfTrashCanBase> IndoorTrashCan;
    };
    // The same record serves both _staffSpawnPosition and _staffReadyPosition, so in the ready
    // list SpawnPoint holds the ready point.
    struct _VQStaffSpawnPositionInfo {
        VQStaffType StaffType = VQStaffType::None;
        eng::Ref<eng::Transform> SpawnPoint;
    };

    VQPfSignBoardOpen* OpenSign() const;
    VQPfFrontDesk* FrontDesk() const;
    VQPfDriveThruDesk* DriveThruDesk() const;
    VQPfDeliveryDesk* DeliveryDesk() const;
    eng::SplinePath* DriveThruDrivingPath() const;
    float DrivingDistanceToCashierDesk() const { return _drivingDistanceToCashierDesk; }
    eng::Transform* GetFrontDoorRoot() const;
    eng::Transform* GetCandidatePointForFurniture() const;
    // Returned by value, so changing the vector leaves the cafe's own list as it was.
    std::vector<VQPfBeverageMachineBase*> DefaultBeverageMachine() const;

    void SetSection(int sectionLevel);
    int CurrentSectionIndex() const { return _currentSectionIndex; }
    VQPfCafeSection* GetCurrentCafeSection() const;
    // Not const, unlike GetCurrentCafeSection, so it cannot be called through a const VQPfCafe.
    VQPfCashierDeskBase* GetCashierDeskOfSection(int sectionLevel);
    VQPfTrashCanBase* GetIndoorTrashCanOfSection(int sectionLevel);
    bool CafeService_Open(VQCafeServiceType serviceType, bool open);
    bool CafeService_IsOpened(VQCafeServiceType serviceType) const;
    std::vector<VQPfInventoryItemBase*> GetAllDefaultInventories();
    // Empty when none of the default furniture is a machine.
    std::vector<VQPfBeverageMachineBase*> GetAllDefaultBeverageMachines();
    eng::Transform* GetStaffSpawnPoint(VQStaffType staffType);
    eng::Transform* GetStaffReadyPoint(VQStaffType staffType);

protected:
    void Awake() override;
    void Start() override;

private:
    void _RefreshSection();
    void _CollectDefaultInventories();
    void _BuildStaffPoints();
    void _BuildSectionContents();
    bool _IsConfigured() const;

    std::vector<eng::Ref<VQPfCafeSection>> _sections;
    std::vector<_VQNewContentsInSection> _sectionContents;
    std::vector<eng::Ref<VQPfBeverageMachineBase>> _defaultBeverageMachine;
    eng::Ref<VQPfSignBoardOpen> _openSign;
    eng::Ref<eng::Transform> _frontDoorRoot;
    eng::Ref<VQRotatingDoor> _frontDoorLeft;
    eng::Ref<VQRotatingDoor> _frontDoorRight;
    eng::Ref<VQPfFrontDesk> _frontDesk;
    eng::Ref<VQPfDriveThruDesk> _driveThruDesk;
    eng::Ref<VQPfDeliveryDesk> _deliveryDesk;
    eng::Ref<eng::GameObject> _rootDriveThruOpened;
    eng::Ref<eng::GameObject> _rootDriveThruNotOpened;
    eng::Ref<eng::SplinePath> _driveThruDrivingPath;
    float _drivingDistanceToCashierDesk = 5;
    eng::Ref<eng::GameObject> _rootDeliveryOpened;
    eng::Ref<eng::GameObject> _rootDeliveryNotOpened;
    eng::Ref<eng::WorldText> _driveThruUnlockCondition;
    eng::Ref<eng::WorldText> _deliveryUnlockCondition;
    std::vector<eng::Ref<eng::Transform>> _parentDefaultFacilities;
    eng::Ref<eng::Transform> _staffSpawnGlobalPosition;
    std::vector<_VQStaffSpawnPositionInfo> _staffSpawnPosition;
    std::vector<_VQStaffSpawnPositionInfo> _staffReadyPosition;
    eng::Ref<eng::Transform> _posFurnitureInstallCandidate;
    // Keyed by staff type, so it holds one point per type, while the vectors above can list a type
    // twice.
    eng::OrderedMap<VQStaffType, eng::Ref<eng::Transform>> _staffSpawnPositionCache;
    eng::OrderedMap<VQStaffType, eng::Ref<eng::Transform>> _staffReadyPositionCache;
    int _currentSectionIndex = 0;
    std::vector<eng::Ref<VQPfInventoryItemBase>> _defaultInventoryItems;
    // Needed beside the list, because an empty list alone cannot tell a finished collection that
    // found nothing from one not yet made.
    bool _defaultInventoriesCollected = false;
    eng::OrderedMap<int, _VQNewContentsInSection> _sectionContentsCache;
    bool _mapsBuilt = false;
};

}  // namespace cafe
