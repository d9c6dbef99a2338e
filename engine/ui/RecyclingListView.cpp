/*
 * Shows a long list with few objects by keeping rows that touch the view and pooling the rest by
 * template name. Initialize stores the provider; UpdateShownRows then recycles rows that left the
 * view, asks the provider for missing ones, measures them and places them all. A provider can get
 * its objects from NewRow, which reuses pooled rows before cloning. Row sizes are learned as rows
 * appear, so content length and row positions are partly estimates until then. LateUpdate repeats
 * the work when the scroll offset, the view length or a row's life has changed.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Templates.h"
#include "engine/ui/ListRow.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void RecyclingListView::AddRowTemplate(GameObject* t) {
    if (!IsAlive(t)) return;
    _templates.push_back(Ref<GameObject>(t));
}

GameObject* RecyclingListView::GetRowTemplate(std::string_view name) const {
    for (const auto& t : _templates)
        if (GameObject* go = t.Get(); go && go->name() == name) return go;
    return nullptr;
}

ScrollRect* RecyclingListView::scrollRect() const {
    return gameObject() ? gameObject()->GetComponent<ScrollRect>() : nullptr;
}

RectTransform* RecyclingListView::content() const {
    ScrollRect* s = scrollRect();
    return s ? s->content() : nullptr;
}

// Works once: a second call, or an empty provider, returns false and changes nothing.
bool RecyclingListView::Initialize(int rowCount, RowProvider provider) {
    if (_provider || !provider) return false;
    _provider = std::move(provider);
    SetRowCount(rowCount, true);
    return true;
}

// Returns null when the template or the content is missing. The row comes back active but not yet
// tied to an index; UpdateShownRows does that.
GameObject* RecyclingListView::NewRow(std::string_view name) {
    GameObject* tmpl = GetRowTemplate(name);
    RectTransform* parent = content();
    if (!tmpl || !parent) return nullptr;
    auto& pool = _pool[std::string(name)];
    while (!pool.empty()) {
        GameObject* go = pool.back().Get();
        pool.pop_back();
        // Pooled objects may have been destroyed meanwhile; such entries are dropped and the next
        // one is tried.
        if (!go) continue;
        go->SetActive(true);
        return go;
    }
    GameObject* go = Instantiate(tmpl, parent);
    if (!go) return nullptr;
    ++_created;
    go->SetName(std::string(name));
    ListRow* row = go->GetComponent<ListRow>();
    if (!row) row = go->AddComponent<ListRow>();
    // Recycle uses this name as the pool key, so it must match the name looked up above.
    row->_templateName = std::string(name);
    // Reached by new clones alone. Pooled rows keep their flag, so wiring done once is not
    // repeated on reuse.
    row->_initialised = false;
    go->SetActive(true);
    return go;
}

void RecyclingListView::SetDirection(Direction d) {
    if (d == _direction) return;
    _direction = d;
    if (ScrollRect* sr = scrollRect()) {
        sr->SetHorizontal(d == Direction::Horizontal);
        sr->SetVertical(d == Direction::Vertical);
    }
    // Sizes were measured along the old axis and mean nothing on the new one. Zero marks a row as
    // unmeasured.
    std::fill(_sizes.begin(), _sizes.end(), 0.f);
    _estimate = 0.f;
    if (RectTransform* c = content()) c->SetAnchoredPosition({0.f, 0.f});
    RefreshShownRows();
}

// The floor of 1 keeps a collapsed row from storing 0, which would read as unmeasured.
float RecyclingListView::MeasuredSize(const RectTransform* rt) const {
    const Rect r = rt->rect();
    return std::max(1.f, Axis() == 0 ? r.width : r.height);
}

float RecyclingListView::RowSize(int index) const {
    if (index >= 0 && index < int(_sizes.size()) && _sizes[size_t(index)] > 0.f) return _sizes[size_t(index)];
    // Unmeasured rows count as the last row measured, else as the first template.
    if (_estimate > 0.f) return _estimate;
    for (const auto& t : _templates)
        if (GameObject* go = t.Get())
            if (auto* rt = RectTransform::Of(go->transform())) return MeasuredSize(rt);
    return 100.f;
}

// With padding 10, spacing 5 and sizes 40 and 60, row 2 starts at 10 + 45 + 65 = 120. The cost
// grows with the index, so UpdateShownRows keeps its own running sum.
float RecyclingListView::RowTop(int index) const {
    float y = _padTop;
    for (int i = 0; i < index; ++i)
        y += RowSize(i) + _spacing;
    return y;
}

// Built from the last row's top, so no spacing follows the last row.
float RecyclingListView::ContentLength() const {
    if (_count <= 0) return _padTop + _padBottom;
    return RowTop(_count - 1) + RowSize(_count - 1) + _padBottom;
}

float RecyclingListView::ViewLength() const {
    ScrollRect* s = scrollRect();
    RectTransform* v = s ? s->viewport() : nullptr;
    return v ? v->rect().size()[Axis()] : 0.f;
}

// A vertical list's content hangs from the top of the view and its anchored y grows as the list
// scrolls down; a horizontal one starts at the left edge and its anchored x falls as it scrolls.
float RecyclingListView::ScrollOffset() const {
    RectTransform* c = content();
    if (!c) return 0.f;
    return Axis() == 0 ? -c->anchoredPosition().x : c->anchoredPosition().y;
}

void RecyclingListView::SetScrollOffset(float offset) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    if (Axis() == 0)
        p.x = -offset;
    else
        p.y = offset;
    c->SetAnchoredPosition(p);
    // Without this, leftover scroll speed could carry the content away from the offset just set.
    if (ScrollRect* s = scrollRect()) s->StopMovement();
}

void RecyclingListView::UpdateContentSize() {
    RectTransform* c = content();
    if (!c) return;
    const bool across = Axis() == 0;
    const Vector2 aMin = across ? Vector2{0, 0} : Vector2{0, 1};
    const Vector2 aMax = across ? Vector2{0, 1} : Vector2{1, 1};
    // The content is pinned to the start edge and stretched across the other axis. Changing
    // anchors keeps the scroll coordinate and zeroes the cross one.
    if (c->anchorMin() != aMin || c->anchorMax() != aMax) {
        const Vector2 ap = c->anchoredPosition();
        c->SetAnchors(aMin, aMax);
        c->SetPivot(across ? Vector2{0.f, 0.5f} : Vector2{0.5f, 1.f});
        c->SetAnchoredPosition(across ? Vector2{ap.x, 0.f} : Vector2{0.f, ap.y});
    }
    const float len = ContentLength();
    const Vector2 size = across ? Vector2{len, 0.f} : Vector2{0.f, len};
    if (c->sizeDelta() != size) c->SetSizeDelta(size);
}

// Hides the row and files it for reuse. The object name stands in as pool key when the row has no
// ListRow; a destroyed object just loses its entry.
void RecyclingListView::Recycle(int index) {
    auto it = _shown.find(index);
    if (it == _shown.end()) return;
    if (GameObject* go = it->second.Get()) {
        go->SetActive(false);
        const ListRow* row = go->GetComponent<ListRow>();
        _pool[row ? row->templateName() : go->name()].push_back(it->second);
    }
    _shown.erase(it);
}

void RecyclingListView::SetRowCount(int count, bool resetPosition) {
    count = std::max(0, count);
    for (auto it = _shown.begin(); it != _shown.end();) {
        const int index = it->first;
        // Steps on first, because Recycle erases the entry the iterator would still point at.
        ++it;
        if (index >= count) Recycle(index);
    }
    // Count and sizes must be set before the content size is computed from them. Rows that remain
    // keep their measured sizes.
    _count = count;
    _sizes.resize(size_t(count), 0.f);
    UpdateContentSize();
    if (resetPosition) SetScrollOffset(0.f);
    UpdateShownRows();
}

// Returns each shown row to the pool so the provider fills it again. Indices are copied first,
// since Recycle erases from the map being walked.
void RecyclingListView::RefreshShownRows() {
    std::vector<int> indices;
    for (const auto& [i, go] : _shown)
        indices.push_back(i);
    for (int i : indices)
        Recycle(i);
    UpdateShownRows();
}

// Scrolls so the row starts `offset` units into the view, within the scroll range. A row top of
// 500 with offset 20 asks for 480; content 600 in a view of 200 limits that to 400.
void RecyclingListView::MovePanelToItemIndex(int index, float offset) {
    if (_count <= 0) return;
    index = std::clamp(index, 0, _count - 1);
    const float maxScroll = std::max(0.f, ContentLength() - ViewLength());
    SetScrollOffset(std::clamp(RowTop(index) - offset, 0.f, maxScroll));
    UpdateShownRows();
}

int RecyclingListView::shownRowCount() const {
    int n = 0;
    for (const auto& [i, go] : _shown)
        n += go.IsAlive() ? 1 : 0;
    return n;
}

GameObject* RecyclingListView::GetShownRow(int index) const {
    auto it = _shown.find(index);
    return it == _shown.end() ? nullptr : it->second.Get();
}

void RecyclingListView::LateUpdate() {
    if (NeedsLayout()) UpdateShownRows();
}

// Compares with the values saved by the last layout, so an idle list does no row work. A destroyed
// row also counts, so that it gets replaced.
bool RecyclingListView::NeedsLayout() const {
    if (!_laidOut || ScrollOffset() != _laidOutOffset || ViewLength() != _laidOutView) return true;
    for (const auto& [i, go] : _shown)
        if (!go.IsAlive()) return true;
    return false;
}

namespace {
// Sets only what differs: each change of a rect tells its children and the layout.
void PlaceRow(RectTransform* rt, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size, Vector2 at) {
    if (rt->anchorMin() != anchorMin || rt->anchorMax() != anchorMax) rt->SetAnchors(anchorMin, anchorMax);
    if (rt->pivot() != pivot) rt->SetPivot(pivot);
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    if (rt->anchoredPosition() != at) rt->SetAnchoredPosition(at);
}
}  // namespace

void RecyclingListView::UpdateShownRows() {
    // The provider may call back into the list; the flag makes such a nested update return at
    // once.
    if (_updating || !_provider || !content()) return;
    _updating = true;
    // Sets the content's anchors before the offset is read, as the offset is measured from them.
    UpdateContentSize();
    const float view = ViewLength();
    // Elastic overshoot past the start shows no rows before the first.
    const float top = std::max(0.f, ScrollOffset());
    // Uses the unclamped offset: an overshoot of -50 in a view of 200 ends at 150, because the
    // first 50 units are empty.
    const float bottom = ScrollOffset() + view;
    // Row tops from one running sum over the rows in index order.
    std::vector<float> tops(size_t(_count) + 1, _padTop);
    auto refreshTops = [&] {
        float y = _padTop;
        for (int i = 0; i < _count; ++i) {
            tops[size_t(i)] = y;
            y += RowSize(i) + _spacing;
        }
    };
    refreshTops();
    std::vector<int> gone;
    for (const auto& [i, go] : _shown) {
        const float rt = i < _count ? tops[size_t(i)] : RowTop(i), rb = rt + RowSize(i);
        // Rows that just touch an edge stay. Their indices are collected because recycling inside
        // the loop would erase from the map being walked.
        if (!go.IsAlive() || rb < top || rt > bottom) gone.push_back(i);
    }
    for (int i : gone)
        Recycle(i);
    float y = _padTop;
    for (int i = 0; i < _count && y <= bottom; ++i) {
        const float size = RowSize(i);
        if (y + size >= top && !_shown.count(i)) {
            GameObject* go = _provider(*this, i);
            // A provider that returns nothing leaves a gap of the estimated size, and the row is
            // asked for again at the next update.
            if (IsAlive(go)) {
                if (ListRow* row = go->GetComponent<ListRow>()) row->_index = i;
                _shown[i] = Ref<GameObject>(go);
                if (auto* rt = RectTransform::Of(go->transform()))
                    _estimate = _sizes[size_t(i)] = MeasuredSize(rt);
            }
        }
        // Reads the size again after measuring, so a row estimated at 100 but measured at 40 lets
        // the next one start 60 earlier and more rows fit.
        y += RowSize(i) + _spacing;
    }
    // Measuring may have changed sizes, so the length and the row tops are computed again before
    // rows are placed.
    UpdateContentSize();
    refreshTops();
    for (const auto& [i, ref] : _shown) {
        GameObject* go = ref.Get();
        auto* rt = go ? RectTransform::Of(go->transform()) : nullptr;
        if (!rt) continue;
        if (rt->parent() != content()) rt->SetParent(content(), false);
        const float len = RowSize(i);
        const float at = i < _count ? tops[size_t(i)] : RowTop(i);
        if (Axis() == 0) {
            PlaceRow(rt, {0, 0}, {0, 1}, {0.f, 0.5f}, {len, 0.f}, {at, 0.f});
        } else {
            // Local y grows upwards while the list runs down from the content's top edge, hence
            // the minus sign.
            PlaceRow(rt, {0, 1}, {1, 1}, {0.5f, 1.f}, {0.f, len}, {0.f, -at});
        }
    }
    _laidOut = true;
    // Read again here, since resizing the content may have moved it; NeedsLayout compares against
    // the final state.
    _laidOutOffset = ScrollOffset();
    _laidOutView = ViewLength();
    _updating = false;
}

}  // namespace eng
