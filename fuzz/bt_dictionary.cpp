// Writes the behaviour-tree fuzzer's dictionary: the graph format's element and attribute names,
// every registered task with its fields and every variable type, so mutations spell graphs the
// loader accepts and reach the runtime. Usage: bt_dictionary <file>.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "engine/bt/TaskFactory.h"
#include "engine/bt/VariableTypes.h"

namespace {

std::string Quoted(const std::string& token) {
    std::string out = "\"";
    for (char c : token) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <dictionary file>\n", argv[0]);
        return 2;
    }
    std::set<std::string> tokens = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<BehaviorTree", "</BehaviorTree>", "<Variables>",
        "</Variables>", "<Variable", "/>", "</", "name=\"", "type=\"", "value=\"", "component=\"", "property=\"",
        "bt-label=\"", "=\"{", "}\"", "true", "false", "-1", "0.5", "1e9",
    };
    for (const std::string& name : eng::bt::TaskFactory::Names()) {
        tokens.insert("<" + name);
        tokens.insert("</" + name + ">");
        if (const auto* type = eng::bt::TaskFactory::Find(name)) {
            for (const auto& field : type->fields)
                tokens.insert(" " + field.name + "=\"");
        }
    }
    for (const std::string& name : eng::bt::VariableTypes::Names())
        tokens.insert("type=\"" + name + "\"");
    std::ofstream out(argv[1], std::ios::trunc);
    for (const std::string& t : tokens)
        out << Quoted(t) << "\n";
    return out ? 0 : 1;
}
