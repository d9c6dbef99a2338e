#pragma once
// One straight road piece. Stretching its scaling root along z lengthens it; the floor's texture
// repeats with the stretch so its markings keep their size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace cafe {

class VQPfRoadBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr const char* kBaseMap = "_BaseMap";

    // Sets the colour of every material of the floor and writes them back.
    void SetRoadColor(eng::Color color);
    // The floor texture repeats (1, z scale x factor) times.
    void RefreshTextureScale();

    eng::Transform* ScalingRoot() const { return _scalingRoot.Get(); }
    eng::MeshRenderer* MeshFloorTexture() const { return _meshFloorTexture.Get(); }

protected:
    void Awake() override;
    void Start() override;
    virtual void _MyAwake() {}
    virtual void _MyStart() {}

private:
    eng::Ref<eng::Transform> _scalingRoot;
    eng::Ref<eng::MeshRenderer> _meshFloorTexture;
    int _materialIndex = 0;
    float _meshTextureScalingFactor = 5;
};

}  // namespace cafe
