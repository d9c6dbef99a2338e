#pragma once
// Lets the customer re-choose its drinks from what the desk can make now.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerRefreshFrontRecipes : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerRefreshFrontRecipes>& f);
    void OnStart() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override {
        _refreshDessert = false;
        _refreshDrink = true;
    }
    bool _refreshDessert = false;
    bool _refreshDrink = true;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
