/*
 * Shows a level as coloured dots, reusing old dots before copying the template. Each SetLevel call
 * returns the shown dots to the pool, then takes as many as the new total needs, so surplus dots
 * stay hidden for later.
 */
#include "game/orderapp/widgets/VQPfUIDotImageLevelProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace cafe {

void VQPfUIDotImageLevelProgress::Awake() {
    // The template only serves for copying; left active it would show as an extra dot.
    if (eng::Image* tmpl = _prefabImage.Get()) tmpl->gameObject()->SetActive(false);
}

eng::Image* VQPfUIDotImageLevelProgress::_TakeDot() {
    eng::Transform* root = _rootImage.Get();
    while (!_pool.empty()) {
        eng::Image* dot = _pool.front().Get();
        _pool.erase(_pool.begin());
        // A pooled dot may have been destroyed meanwhile; its entry is dropped and the next one
        // tried.
        if (!dot) continue;
        dot->transform()->SetParent(root);
        dot->gameObject()->SetActive(true);
        return dot;
    }
    eng::Image* tmpl = _prefabImage.Get();
    if (!tmpl || !root) return nullptr;
    eng::GameObject* copy = eng::Instantiate(tmpl->gameObject(), root);
    if (!copy) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<eng::Image>();
}

void VQPfUIDotImageLevelProgress::SetLevel(int level, int totalLevel) {
    eng::Transform* root = _rootImage.Get();
    for (const auto& ref : _allImages) {
        if (eng::Image* dot = ref.Get()) {
            dot->transform()->SetParent(root);
            dot->gameObject()->SetActive(false);
            _pool.push_back(ref);
        }
    }
    _allImages.clear();
    for (int i = 1; i <= totalLevel; ++i) {
        eng::Image* dot = _TakeDot();
        if (!dot) break;
        // Counting starts at 1, so level 3 of 5 colours dots 1 to 3 active and 4 and 5 nonactive.
        dot->SetColor(i <= level ? _colorActive : _colorNonactive);
        _allImages.emplace_back(dot);
    }
}

}  // namespace cafe
