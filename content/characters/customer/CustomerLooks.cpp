// The six walk-in customers (types 101-106): one body, six sets of colours.
#include "content/characters/customer/CustomerBody.h"

namespace cafe::content {

namespace {

using CT = DescriptorElement::VQCustomerType;
using P = VQObjectPoolItemType;

// type, template, female, shirt, trousers, skin, hair
const CustomerLook kLooks[] = {
    // a red jumper and navy trousers
    {CT::Customer1, P::VQPfNPCCustomer1, false, {0.85f, 0.32f, 0.30f, 1}, {0.22f, 0.26f, 0.42f, 1},
     {0.94f, 0.80f, 0.67f, 1}, {0.24f, 0.16f, 0.10f, 1}},
    // a sky-blue top and cream trousers
    {CT::Customer2, P::VQPfNPCCustomer2, true, {0.30f, 0.62f, 0.85f, 1}, {0.90f, 0.88f, 0.82f, 1},
     {0.80f, 0.60f, 0.45f, 1}, {0.10f, 0.08f, 0.07f, 1}},
    // a green shirt and brown trousers
    {CT::Customer3, P::VQPfNPCCustomer3, false, {0.35f, 0.70f, 0.38f, 1}, {0.35f, 0.28f, 0.22f, 1},
     {0.62f, 0.44f, 0.32f, 1}, {0.05f, 0.05f, 0.05f, 1}},
    // a mustard top and charcoal trousers
    {CT::Customer4, P::VQPfNPCCustomer4, true, {0.95f, 0.72f, 0.25f, 1}, {0.25f, 0.25f, 0.30f, 1},
     {0.96f, 0.84f, 0.74f, 1}, {0.85f, 0.62f, 0.30f, 1}},
    // a violet jumper and teal trousers
    {CT::Customer5, P::VQPfNPCCustomer5, false, {0.58f, 0.40f, 0.75f, 1}, {0.18f, 0.32f, 0.30f, 1},
     {0.88f, 0.70f, 0.56f, 1}, {0.45f, 0.45f, 0.48f, 1}},
    // a pink top and denim trousers
    {CT::Customer6, P::VQPfNPCCustomer6, true, {0.95f, 0.55f, 0.62f, 1}, {0.30f, 0.35f, 0.55f, 1},
     {0.70f, 0.50f, 0.38f, 1}, {0.55f, 0.20f, 0.12f, 1}},
};

}  // namespace

std::span<const CustomerLook> CustomerLooks() {
    return kLooks;
}

}  // namespace cafe::content
