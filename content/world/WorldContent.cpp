#include "content/world/WorldContent.h"

#include "content/world/objects/WorldObjectTemplates.h"

namespace cafe::content {

void RegisterWorldContent() {
    // Each world template's builder registers itself from here as it is written; until then the
    // core placeholders stand in for the world's pool types.
    RegisterWorldObjectTemplates();
}

}  // namespace cafe::content
