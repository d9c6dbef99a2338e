#pragma once
// The cafe's one way to add money, for the template flow that sits below the world: the world
// sets the account up as soon as it is linked in; without it no money is added.
namespace cafe {

class IVQMoneyAccount {
public:
    virtual ~IVQMoneyAccount() = default;

    // Adds amount (rounded to the cent) to the saved money; broadcast false: the caller shows the
    // change itself. False when the records are missing.
    virtual bool AddMoney(float amount, bool broadcast) = 0;

    static IVQMoneyAccount* Current() { return Slot(); }
    static void SetCurrent(IVQMoneyAccount* account) { Slot() = account; }

private:
    static IVQMoneyAccount*& Slot() {
        static IVQMoneyAccount* account = nullptr;
        return account;
    }
};

}  // namespace cafe
