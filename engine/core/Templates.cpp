/*
 * Creates object trees in two ways: by running a builder registered under a path, or by copying a
 * live tree. Both hold a BuildScope while they work, so creation callbacks wait until the
 * outermost build is complete. Cloning reserves all new handles before it copies any component,
 * which lets references inside the tree be redirected to the copies whatever order they are made
 * in.
 */
#include "engine/core/Templates.h"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/EngineImpl.h"

namespace eng {

namespace detail {
// Copy functions keyed by a component's exact dynamic type.
std::unordered_map<std::type_index, Component* (*)(const Component&)>& Cloners();
}

namespace {
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Template>, std::less<>> m;
    return m;
}
}  // namespace

void Templates::Register(std::string path, TemplateBuilder builder) {
    // A path registered again keeps its Template: pointers handed out stay valid for the process.
    auto& slot = Registry()[path];
    if (!slot) {
        slot = std::make_unique<Template>();
        // The map made its own copy of the key above, so path can be moved from here.
        slot->_path = std::move(path);
    }
    slot->_builder = std::move(builder);
}

bool Templates::Exists(std::string_view path) {
    // A path registered with no builder was forgotten: it keeps its Template, but a later
    // registration made only when the path is free takes it again.
    auto it = Registry().find(path);
    return it != Registry().end() && it->second->_builder;
}

// Also returns a Template whose builder is empty, for which Exists says false and Instantiate
// returns null.
const Template* Templates::Find(std::string_view path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second.get();
}

GameObject* Templates::Instantiate(const Template* tmpl, Transform* parent) {
    if (!tmpl || !tmpl->_builder) return nullptr;
    // The builder's result is evaluated before this scope closes, so pending creation callbacks
    // run after the builder has returned its root but before the caller receives it.
    BuildScope scope;
    return tmpl->_builder(parent);
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    return Instantiate(Find(path), parent);
}

void Templates::Clear() {
    Registry().clear();
}

class ObjectCloner {
public:
    static GameObject* Clone(const GameObject* original, Transform* parent, bool worldStays) {
        if (!IsAlive(original)) return nullptr;
        // A destroyed parent counts as none: the copy becomes a root of the active scene.
        if (parent && parent->IsDestroyed()) parent = nullptr;
        auto& I = detail::Impl();
        std::vector<const GameObject*> src;
        // The code below needs the root at src[0] and every parent ahead of its children, since a
        // child looks up its parent's copy in transforms.
        original->transform()->Walk([&](Transform* t) {
            src.push_back(t->gameObject());
            return WalkResult::Continue;
        });
        // Reserve every copy's handle first, so handles copied with the components can be remapped.
        std::unordered_map<uint64_t, HandleId> remap;
        // Packs slot and generation into one key: slot 2, gen 5 gives 0x200000005.
        auto key = [](HandleId h) { return (uint64_t(h.slot) << 32) | h.gen; };
        std::vector<HandleId> goIds;
        std::vector<std::vector<HandleId>> compIds;
        for (const GameObject* s : src) {
            HandleId g = ObjectTable::Reserve();
            remap[key(s->Handle())] = g;
            goIds.push_back(g);
            std::vector<HandleId> ids;
            for (auto& c : s->_components) {
                HandleId h = ObjectTable::Reserve();
                remap[key(c->Handle())] = h;
                ids.push_back(h);
            }
            compIds.push_back(std::move(ids));
        }
        BuildScope scope;
        std::unordered_map<const Transform*, Transform*> transforms;
        GameObject* rootCopy = nullptr;
        // The table already covers the whole tree, so a root component can refer to a child that
        // is copied later. It is passed by address and must outlive EndRemap.
        ObjectTable::BeginRemap(&remap);
        for (size_t i = 0; i < src.size(); ++i) {
            const GameObject* s = src[i];
            // Set right before construction, so the new object takes the handle that the remap
            // table already gives for it.
            ObjectTable::SetPendingSlot(goIds[i]);
            std::unique_ptr<GameObject> owned(new GameObject(s->_name));
            GameObject* go = owned.get();
            // Taken before the push, so it equals the object's position in the store.
            go->_storeIndex = int32_t(I.store.size());
            I.store.push_back(std::move(owned));
            go->_tag = s->_tag;
            go->_layer = s->_layer;
            go->_activeSelf = s->_activeSelf;
            // Components in order; the transform first.
            for (size_t k = 0; k < s->_components.size(); ++k) {
                const Component* sc = s->_components[k].get();
                auto it = detail::Cloners().find(std::type_index(typeid(*sc)));
                // A component type with no cloner is left out of the copy, and its reserved handle
                // is given back.
                if (it == detail::Cloners().end() || !it->second) {
                    ObjectTable::Release(compIds[i][k]);
                    continue;
                }
                ObjectTable::SetPendingSlot(compIds[i][k]);
                Component* nc = it->second(*sc);
                ObjectTable::TakePendingSlot();
                if (!nc) {
                    ObjectTable::Release(compIds[i][k]);
                    continue;
                }
                go->Attach(std::unique_ptr<Component>(nc));
                // The first component must be the Transform, or this cast is invalid. Its copy
                // carries only the local pose, so the hierarchy links are made below.
                if (k == 0) {
                    go->_transform = static_cast<Transform*>(nc);
                    transforms[s->_transform] = go->_transform;
                }
            }
            Transform* t = go->_transform;
            // Only the root goes under the caller's parent. The parent's active state is already
            // final here, so an active child under an inactive parent gets true && false = false.
            Transform* p = (i == 0) ? parent : transforms[s->_transform->_parent];
            if (p) {
                t->_parent = p;
                p->_children.push_back(t);
                go->_activeInHierarchy = go->_activeSelf && p->gameObject()->_activeInHierarchy;
            } else {
                I.AddRoot(go, I.EnsureActiveScene());
                go->_activeInHierarchy = go->_activeSelf;
            }
            if (i == 0) {
                rootCopy = go;
                // Runs after linking, because the world pose is converted through the new parent.
                // Only position and rotation are kept; the copied local scale stays, so the world
                // size can change.
                if (worldStays) {
                    t->SetPositionAndRotation(original->_transform->position(),
                                              original->_transform->rotation());
                }
            }
            t->MarkDirty();
            // Comes after the links and active flags are set, so the engine sees the object in its
            // final place.
            Engine::Impl::NoteCreated(go);
            for (auto& c : go->_components)
                Engine::Impl::RegisterComponent(go, c.get(), 0xFF);
        }
        ObjectTable::EndRemap();
        // Derived transforms (UI rects) resync with their new parents, as after SetParent.
        for (const GameObject* s : src) {
            auto it = transforms.find(s->_transform);
            if (it != transforms.end()) it->second->OnParentChanged();
        }
        return rootCopy;
    }
};

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return ObjectCloner::Clone(original, parent, worldPositionStays);
}

}  // namespace eng
