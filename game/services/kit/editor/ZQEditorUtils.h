#pragma once
// Data the editor's debug tools keep between their runs.
#include <map>
#include <string>

namespace cafe::Pellmark::Quaykit {

class ZQEditorUtils {
public:
    static std::map<std::string, std::string>& debugWindowCustomDatas() {
        static std::map<std::string, std::string> data;
        return data;
    }
};

}  // namespace cafe::Pellmark::Quaykit
