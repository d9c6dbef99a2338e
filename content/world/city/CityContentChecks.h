#pragma once
// Load-time checks of the city template against what the game needs of it; each finding says
// what is wrong where. Empty when the city is sound.
#include <string>
#include <vector>

namespace cafe {
class VQPfCity;
class VQStaticDataCafeSection;
}  // namespace cafe

namespace cafe::content::city {

// `sections` may be null: the section count is then not compared with the table.
std::vector<std::string> CheckCity(const VQPfCity* city, const VQStaticDataCafeSection* sections);
// The city template 10101 built and woken as the director creates it, checked against the shipped
// section table. Run at load, before the hubs exist, so its creation hooks touch no record.
std::vector<std::string> CheckCityTemplate();

}  // namespace cafe::content::city
