#pragma once
// What the player needs of the aimed tip box's label: the amount waiting in it.
namespace cafe {

class IVQPfUITipBoxContents {
public:
    virtual ~IVQPfUITipBoxContents() = default;
    virtual void ShowDialog(float currentTip) = 0;
};

}  // namespace cafe
