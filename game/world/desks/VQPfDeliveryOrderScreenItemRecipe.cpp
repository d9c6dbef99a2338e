/*
 * Takes a colour, a recipe name and a check state without keeping them, so the name reads back as
 * an empty string and the check state as false, whatever was set before.
 */
#include "game/world/desks/VQPfDeliveryOrderScreenItemRecipe.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfDeliveryOrderScreenItemRecipe::SetOverallColor(eng::Color color) {}

void VQPfDeliveryOrderScreenItemRecipe::SetRecipeName(const std::string& text) {}

void VQPfDeliveryOrderScreenItemRecipe::SetCheck(bool check) {}

auto VQPfDeliveryOrderScreenItemRecipe::RecipeName() const -> std::string {
    return {};
}

auto VQPfDeliveryOrderScreenItemRecipe::IsChecked() const -> bool {
    return {};
}

}  // namespace cafe
