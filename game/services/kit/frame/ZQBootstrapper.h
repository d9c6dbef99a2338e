#pragma once
// Creates the kit from its template "ZQManager" once, before the first scene loads.
namespace cafe::Pellmark::Quaykit {

class ZQBootstrapper {
public:
    static constexpr const char* kTemplate = "ZQManager";
    static void ExecuteZQManager();
};

}  // namespace cafe::Pellmark::Quaykit
