#pragma once
// Base of every component. The engine calls the lifecycle hooks below; they are virtual so a
// leaf class may replace its base's hook entirely. Never call Component::Update (or the other
// per-frame and notice hooks) from an override: the base version tells the engine the class has
// no such hook, and the component is dropped from that pass.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Builders of templates and scenes reach a component's designer fields through specialisations
// of this one friend: `template <> struct eng::Designer<MyTag> { ... };`.
template <class Tag>
struct Designer;
#define ENG_DESIGNER_ACCESS \
    template <class>        \
    friend struct ::eng::Designer

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled and the object active in the hierarchy; the state enable and disable follow.
    bool isActiveAndEnabled() const { return _activeAndEnabled; }
    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Step routines. The first step runs inside the call. Refused (empty handle) while the
    // component is not active and enabled. Routines end when the component stops being active.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Physics notices; a receiver without the handler ignores them.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnParticleCollision(GameObject* /*other*/) {}

    // Tells whether the application is quitting (at quit every live object is destroyed).
    static bool IsQuitting();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus);
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationQuit();
    // Lower numbers hear application notices first; ties go in registration order.
    virtual int ApplicationNoticePriority() const { return 0; }

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend class ComponentAccess;

    void DestroyNow() override;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _awaitingAwake = false;
    bool _started = false;
    bool _startQueued = false;
    bool _activeAndEnabled = false;
    uint8_t _hookMask = 0xFF;  // hooks still believed overridden
    int32_t _updateIndex = -1;
    uint64_t _creationOrder = 0;
    std::vector<uint64_t> _routines;
};

}  // namespace eng

// Component's template members are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
