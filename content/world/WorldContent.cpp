#include "content/world/WorldContent.h"

#include "content/world/city/CityTemplates.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineContent.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/tables/TableTemplate.h"

namespace cafe::content {

void RegisterWorldContent() {
    // World templates replace the core placeholders of their pool types.
    machines::RegisterMachineTemplates();
    RegisterWorldObjectTemplates();
    RegisterDeskTemplates();
    RegisterTableTemplates();
    city::RegisterCityTemplates();
}

}  // namespace cafe::content
