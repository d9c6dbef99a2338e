#pragma once
// A scrolling list, vertical or horizontal, that keeps objects only for the rows in view
// (a horizontal list's "rows" are its columns, laid out left to right). A row provider is
// asked for row i when it scrolls into view and builds it from a named row template through
// `NewRow`; rows that leave the view go back to a pool per template and come back with their
// wiring (and their ListRow first-use flag) intact. Sits on the object of a ScrollRect whose
// content is the list's content.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

class RecyclingListView : public Component {
public:
    using RowProvider = std::function<GameObject*(RecyclingListView& view, int index)>;
    enum class Direction : uint8_t { Vertical = 0, Horizontal = 1 };

    Direction direction() const { return _direction; }
    // Set before Initialize; changing it later lays the shown rows out again from the start.
    void SetDirection(Direction d);

    // Row templates are usually inactive children of the list set up by content; each is known
    // by its object name.
    void AddRowTemplate(GameObject* templateObject);
    GameObject* GetRowTemplate(std::string_view name) const;
    float spacing() const { return _spacing; }
    void SetSpacing(float s) {
        _spacing = s;
        _laidOut = false;
    }
    // Space before the first row and after the last (left and right for a horizontal list).
    void SetPadding(float top, float bottom) {
        _padTop = top;
        _padBottom = bottom;
        _laidOut = false;
    }

    // Sets the row count and the provider once; false (and nothing changed) when already done.
    bool Initialize(int rowCount, RowProvider provider);
    bool isInitialized() const { return bool(_provider); }
    // A row object of the named template: a recycled one or a new copy, active, with a ListRow.
    // Null when the template is unknown.
    GameObject* NewRow(std::string_view templateName);
    // Changes the row count; rows past the end are recycled. With `resetPosition` the list
    // scrolls back to the top.
    void SetRowCount(int count, bool resetPosition = true);
    int rowCount() const { return _count; }
    // Asks the provider again for every row in view.
    void RefreshShownRows();
    // Scrolls so row `index` starts `offset` units after the start of the view (below its top,
    // or right of its left edge), clamped to the ends.
    void MovePanelToItemIndex(int index, float offset);
    int shownRowCount() const;
    // The object showing row `index`, or null when that row is not in view.
    GameObject* GetShownRow(int index) const;
    // Objects made for rows so far (shown and pooled).
    int createdRowCount() const { return _created; }

    ScrollRect* scrollRect() const;
    RectTransform* content() const;
    // Brings the shown rows in line with the scroll position (LateUpdate does this too, when
    // the list scrolled, its view changed size or a shown row went away).
    void UpdateShownRows();

protected:
    void LateUpdate() override;

private:
    int Axis() const { return _direction == Direction::Horizontal ? 0 : 1; }
    float MeasuredSize(const RectTransform* rt) const;
    float RowSize(int index) const;
    float RowTop(int index) const;
    float ContentLength() const;
    float ViewLength() const;
    float ScrollOffset() const;
    void SetScrollOffset(float y);
    void Recycle(int index);
    void UpdateContentSize();
    // True when the rows shown and where they sit may differ from the last layout.
    bool NeedsLayout() const;

    std::vector<Ref<GameObject>> _templates;
    RowProvider _provider;
    int _count = 0;
    float _spacing = 0.f, _padTop = 0.f, _padBottom = 0.f;
    Direction _direction = Direction::Vertical;
    std::vector<float> _sizes;              // measured row lengths along the list, 0 until shown
    float _estimate = 0.f;                  // length assumed for rows not measured yet
    std::map<int, Ref<GameObject>> _shown;  // row index -> object
    std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> _pool;
    int _created = 0;
    bool _updating = false;
    // What the last layout saw; a frame that finds the same leaves the rows alone.
    bool _laidOut = false;
    float _laidOutOffset = 0.f, _laidOutView = 0.f;
};

}  // namespace eng
