#include <vector>

#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/shelves/DecoratorTemplate.h"

namespace cafe::content {

namespace {

using PT = VQObjectPoolItemType;
using T = VQInteractableType::VQType;

// A framed print hanging flat on the wall, its motif painted on the canvas.
DecoratorLook Picture(PT item, T type, std::string_view model) {
    return {item, type, {0.5f, 0.4f, 0.04f}, true, model};
}

const DecoratorLook& PictureOf(int n) {
    static const std::vector<DecoratorLook> looks{
        // The sun going down behind the sea between dark hills.
        Picture(PT::VQPfDecoratorPictureSmall1, T::DecorationPicture_Small1, "Picture1"),
        // A steaming cup on its saucer under a red header.
        Picture(PT::VQPfDecoratorPictureSmall2, T::DecorationPicture_Small2, "Picture2"),
        // A leafy stem in bud on paper.
        Picture(PT::VQPfDecoratorPictureSmall3, T::DecorationPicture_Small3, "Picture3"),
        // Towers with lit windows under a night sky and a moon.
        Picture(PT::VQPfDecoratorPictureSmall4, T::DecorationPicture_Small4, "Picture4"),
        // Bold blocks of paint on white.
        Picture(PT::VQPfDecoratorPictureSmall5, T::DecorationPicture_Small5, "Picture5"),
        // Coasts on parchment with a dashed route and a compass rose.
        Picture(PT::VQPfDecoratorPictureSmall6, T::DecorationPicture_Small6, "Picture6"),
    };
    return looks[size_t(n)];
}

}  // namespace

eng::GameObject* BuildVQPfDecoratorPicture(eng::Transform* parent, int n) {
    return BuildDecorator(parent, PictureOf(n));
}

}  // namespace cafe::content
