#pragma once
// Marks an object as a row of a recycling list view: the template it came from, the row index it
// shows now, and a first-use flag the row provider sets after wiring the row once.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class ListRow : public Component {
public:
    bool IsInitialised() const { return _initialised; }
    void SetInitialised(bool v = true) { _initialised = v; }
    int rowIndex() const { return _index; }
    const std::string& templateName() const { return _templateName; }

private:
    friend class RecyclingListView;
    bool _initialised = false;
    int _index = -1;
    std::string _templateName;
};

}  // namespace eng
