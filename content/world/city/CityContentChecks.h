#pragma once
// Load-time checks of the city template against what the game needs of it; each finding says
// what is wrong where. Empty when the city is sound.
#include <functional>
#include <string>
#include <vector>

namespace cafe {
class VQPfCity;
class VQStaticDataCafeSection;
}  // namespace cafe

namespace cafe::content::city {

// `sections` may be null: the section count is then not compared with the table.
std::vector<std::string> CheckCity(const VQPfCity* city, const VQStaticDataCafeSection* sections);
// A further look at the built city, its findings put before the city's own.
using CityTemplateCheck = std::function<std::vector<std::string>(VQPfCity&)>;
// The city template 10101 built once and woken as the director creates it, checked against
// `sections` (the loaded section table; may be null) and by `more`. Run at load, before the
// record hubs exist, so its creation hooks touch no record.
std::vector<std::string> CheckCityTemplate(const VQStaticDataCafeSection* sections,
                                           const CityTemplateCheck& more = {});

}  // namespace cafe::content::city
