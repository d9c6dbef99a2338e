#pragma once
// Reads graph files (XML, one tree per file under assets/bt/). Every type name, field, literal
// and binding is checked; problems come back as "file:line: message" and never crash the game.
//
//   <BehaviorTree name="Patrol">
//     <Variables>
//       <Variable name="Home" type="Transform" component="Guard" property="HomePoint"/>
//       <Variable name="Laps" type="int" value="0"/>
//     </Variables>
//     <Repeater repeatForever="true">
//       <Sequence bt-label="lap">
//         <Wait waitTime="2"/>
//         <SetSharedInt targetValue="1" targetVariable="{Laps}"/>
//       </Sequence>
//     </Repeater>
//   </BehaviorTree>
//
// A field attribute holds "{Variable}", a literal, or "" (unset).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bt/BehaviorGraph.h"

namespace eng::bt {

class BehaviorGraphLoader {
public:
    struct Result {
        std::shared_ptr<const BehaviorGraph> graph;  // null when any error was found
        std::vector<std::string> errors;
        bool ok() const { return graph != nullptr; }
    };

    static constexpr int kMaxDepth = 64;
    static constexpr const char* kLabelAttribute = "bt-label";

    static Result LoadText(std::string_view xml, std::string_view fileName);
    // A path under the assets root, e.g. "bt/customer.xml".
    static Result LoadAsset(std::string_view path);
    // LoadAsset once per path; errors are logged and give null.
    static std::shared_ptr<const BehaviorGraph> Cached(std::string_view path);
    static void ClearCache();
};

}  // namespace eng::bt
