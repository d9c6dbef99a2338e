/*
 * Turns behaviour tree XML into a BehaviorGraph, or into a list of errors with file and line.
 * Loader parses the text, reads the variables, then descends through the tasks, appending nodes
 * and resolving each attribute against the task's fields and the variables already read. Most
 * errors are recorded and reading goes on, so one load can report many of them, but a graph is
 * handed out only when there are none. Cached adds a per-path store on top of this and sends the
 * errors to the log.
 */
#include "engine/bt/BehaviorGraphLoader.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "engine/bt/TaskFactory.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng::bt {
namespace {

// Accepts ASCII letters, digits, underscore, dot and hyphen, so "enemy.target-2" passes while an
// empty name, a space or a brace fails.
bool IsVariableName(std::string_view s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '-';
    });
}

bool IsBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Object references of every type share one storage, so any object variable may feed any object
// field (reads cast); every other kind must match the exact value type.
bool Compatible(ValueKind kind, std::type_index type, ValueKind otherKind, std::type_index otherType) {
    // The kinds must agree before anything else; only then does an object reference skip the exact
    // type check.
    if (kind != otherKind) return false;
    return kind == ValueKind::Object || type == otherType;
}

// Good for one Run, which moves the errors out. It holds views of the text and file name, so both
// must outlive it, and _graph borrows the graph that Run owns.
class Loader {
public:
    Loader(std::string_view xml, std::string_view file) : _xml(xml), _file(file) {
        // Holds the offset at which each line begins, in rising order, for the search in LineOf:
        // "ab\ncd" gives 0 and 3.
        _lineStarts.push_back(0);
        for (size_t i = 0; i < xml.size(); ++i)
            if (xml[i] == '\n') _lineStarts.push_back(i + 1);
    }

    BehaviorGraphLoader::Result Run() {
        BehaviorGraphLoader::Result result;
        pugi::xml_document doc;
        // Naming UTF-8 outright avoids any conversion, so the offsets pugixml reports are byte
        // offsets into _xml, as LineOf needs.
        const pugi::xml_parse_result parsed =
            doc.load_buffer(_xml.data(), _xml.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            Error(LineOf(parsed.offset), std::string("XML error: ") + parsed.description());
            result.errors = std::move(_errors);
            return result;
        }
        auto graph = std::make_shared<BehaviorGraph>();
        graph->file = std::string(_file);
        _graph = graph.get();

        pugi::xml_node root;
        for (pugi::xml_node n : doc.children()) {
            if (n.type() != pugi::node_element) continue;
            if (root) {
                // The first element stays the root, so its contents are still checked after this
                // error.
                Error(n, "a graph file holds one <BehaviorTree>");
                continue;
            }
            root = n;
        }
        if (!root) {
            Error(1, "no <BehaviorTree> element");
        } else if (std::string_view(root.name()) != "BehaviorTree") {
            Error(root, "the root element must be <BehaviorTree>, not <" + std::string(root.name()) + ">");
        } else {
            ReadTree(root);
        }
        // A single error discards the whole graph, which is why the readers below may leave partly
        // filled entries behind once they have reported one.
        if (_errors.empty()) {
            result.graph = std::move(graph);
        }
        result.errors = std::move(_errors);
        return result;
    }

private:
    int LineOf(ptrdiff_t offset) const {
        if (offset < 0) return 0;
        auto it = std::upper_bound(_lineStarts.begin(), _lineStarts.end(), size_t(offset));
        return int(it - _lineStarts.begin());
    }
    int LineOf(const pugi::xml_node& n) const { return LineOf(n.offset_debug()); }
    void Error(int line, const std::string& message) {
        _errors.push_back(std::string(_file) + ":" + std::to_string(line) + ": " + message);
    }
    void Error(const pugi::xml_node& n, const std::string& message) { Error(LineOf(n), message); }

    void ReadTree(const pugi::xml_node& root) {
        for (pugi::xml_attribute a : root.attributes()) {
            if (std::string_view(a.name()) == "name") {
                _graph->name = a.value();
            } else {
                Error(root, "unknown attribute \"" + std::string(a.name()) + "\" on <BehaviorTree>");
            }
        }
        pugi::xml_node variables, task;
        for (pugi::xml_node n : root.children()) {
            if (!CheckNoText(n)) continue;
            if (n.type() != pugi::node_element) continue;
            if (std::string_view(n.name()) == "Variables") {
                if (variables) Error(n, "more than one <Variables> block");
                variables = n;
                continue;
            }
            // Any element other than <Variables> is taken as the root task; its name is only
            // checked in ReadNode.
            if (task) {
                Error(n, "a tree has one root task; <" + std::string(n.name()) + "> is a second one");
                continue;
            }
            task = n;
        }
        // Variables first, so tasks may reference them wherever the block sits.
        if (variables) ReadVariables(variables);
        if (!task) {
            Error(root, "the tree has no root task");
            return;
        }
        // With no parent and depth 0, this call creates node 0 and everything below it.
        ReadNode(task, -1, 0);
    }

    // Returns false for all text nodes so that callers skip them, but only text with something
    // other than whitespace in it is an error.
    bool CheckNoText(const pugi::xml_node& n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            if (!IsBlank(n.value()))
                Error(n.parent(), "unexpected text inside <" + std::string(n.parent().name()) + ">");
            return false;
        }
        return true;
    }

    void ReadVariables(const pugi::xml_node& block) {
        for (pugi::xml_attribute a : block.attributes())
            Error(block, "unknown attribute \"" + std::string(a.name()) + "\" on <Variables>");
        for (pugi::xml_node n : block.children()) {
            if (!CheckNoText(n)) continue;
            if (n.type() != pugi::node_element) continue;
            if (std::string_view(n.name()) != "Variable") {
                Error(n, "<Variables> holds only <Variable> elements, not <" + std::string(n.name()) + ">");
                continue;
            }
            if (n.first_child().type() == pugi::node_element) Error(n, "<Variable> has no children");
            ReadVariable(n);
        }
    }

    // Only a missing, malformed or repeated name keeps a variable out of the graph. One with a bad
    // type, value or binding is still added, so tasks that refer to it don't raise a second,
    // misleading error about an unknown variable.
    void ReadVariable(const pugi::xml_node& n) {
        BehaviorGraph::Variable v;
        v.line = LineOf(n);
        pugi::xml_attribute value, component, property;
        bool hasName = false, hasType = false;
        std::set<std::string> seen;
        for (pugi::xml_attribute a : n.attributes()) {
            const std::string_view an = a.name();
            // pugixml accepts repeated attributes, so they have to be caught here; the first one
            // counts.
            if (!seen.insert(std::string(an)).second) {
                Error(n, "attribute \"" + std::string(an) + "\" given twice");
                continue;
            }
            if (an == "name") {
                hasName = true;
                v.name = a.value();
            } else if (an == "type") {
                hasType = true;
                v.type = VariableTypes::Find(a.value());
                if (!v.type) Error(n, "unknown variable type \"" + std::string(a.value()) + "\"");
            } else if (an == "value") {
                // Value and binding are only noted in this loop, because checking them needs the
                // type and attributes may come in any order.
                value = a;
            } else if (an == "component") {
                component = a;
            } else if (an == "property") {
                property = a;
            } else {
                Error(n, "unknown attribute \"" + std::string(an) + "\" on <Variable>");
            }
        }
        if (!hasName || !IsVariableName(v.name)) {
            Error(n, hasName ? "bad variable name \"" + v.name + "\"" : "a variable needs a name");
            return;
        }
        if (!hasType) Error(n, "variable \"" + v.name + "\" needs a type");
        if (_graph->FindVariable(v.name) >= 0) {
            Error(n, "variable \"" + v.name + "\" is declared twice");
            return;
        }
        if (v.type) {
            if (value) {
                if (!v.type->Parse(value.value(), v.initial))
                    Error(n,
                          "variable \"" + v.name + "\": \"" + value.value() + "\" is not a " + v.type->name);
            } else {
                // Without a value, and so for a correctly bound variable too, the type supplies
                // its own starting value.
                v.initial = v.type->NewValue();
            }
        }
        // True when exactly one of the two is given; with neither, the variable is simply unbound.
        if (bool(component) != bool(property)) {
            Error(n, "variable \"" + v.name + "\": a binding needs both component and property");
        } else if (component) {
            if (value)
                Error(n, "variable \"" + v.name + "\" is bound, so it takes its value from the property");
            v.binding = PropertyRegistry::Find(component.value(), property.value());
            if (!v.binding) {
                // The lookup has already failed; this second question only decides whether the
                // component or the property is to blame.
                Error(n, PropertyRegistry::HasComponent(component.value())
                             ? "component \"" + std::string(component.value()) + "\" has no property \"" +
                                   property.value() + "\""
                             : "no bindable component \"" + std::string(component.value()) + "\"");
            } else if (v.type &&
                       !Compatible(v.type->kind, v.type->valueType, v.binding->kind, v.binding->valueType)) {
                Error(n, "variable \"" + v.name + "\" of type " + v.type->name + " cannot bind to " +
                             v.binding->component + "." + v.binding->name);
            }
        }
        _graph->variables.push_back(std::move(v));
    }

    // Appends the node before reading its children, which gives pre-order numbering. A root with
    // children A and C, where A has a child B, yields root 0, A 1, B 2, C 3, and the root's child
    // list is 1, 3.
    void ReadNode(const pugi::xml_node& n, int parent, int depth) {
        // Depth starts at 0, so exactly kMaxDepth levels are allowed; this also bounds the
        // recursion.
        if (depth >= BehaviorGraphLoader::kMaxDepth) {
            Error(n, "tasks nest deeper than " + std::to_string(BehaviorGraphLoader::kMaxDepth) + " levels");
            return;
        }
        const TaskType* type = TaskFactory::Find(n.name());
        if (!type) {
            // The whole subtree under an unknown task is skipped, so mistakes inside it show up
            // only once the name is right.
            Error(n, "unknown task type \"" + std::string(n.name()) + "\"");
            return;
        }
        // The node is referred to by index from here on, because the recursion appends to the
        // vector and may move its elements.
        const int index = int(_graph->nodes.size());
        {
            BehaviorGraph::Node node;
            node.type = type;
            node.parent = parent;
            node.depth = depth;
            node.line = LineOf(n);
            _graph->nodes.push_back(std::move(node));
        }
        if (parent >= 0) _graph->nodes[parent].children.push_back(index);
        ReadFields(n, index, *type);

        int children = 0;
        for (pugi::xml_node c : n.children()) {
            if (!CheckNoText(c)) continue;
            if (c.type() != pugi::node_element) continue;
            // Counted before it is read, so a child that fails to load doesn't also cause a
            // complaint about too few children.
            ++children;
            // Surplus children are counted but not read: with a maximum of 1 and three children,
            // one is loaded and the error says 3. A negative maximum means no upper limit.
            if (type->maxChildren >= 0 && children > type->maxChildren) continue;
            ReadNode(c, index, depth + 1);
        }
        if (type->maxChildren == 0 && children > 0) {
            Error(n, std::string(TaskKindName(type->kind)) + " \"" + type->name + "\" takes no children");
        } else if (type->maxChildren >= 0 && children > type->maxChildren) {
            Error(n, "\"" + type->name + "\" takes at most " + std::to_string(type->maxChildren) +
                         " child, not " + std::to_string(children));
        } else if (children < type->minChildren) {
            Error(n, "\"" + type->name + "\" needs at least " + std::to_string(type->minChildren) + " child");
        }
    }

    // Each accepted attribute adds one FieldValue in one of three forms: "{target}" refers to a
    // variable, an empty string leaves the field unset, and other text is parsed as a literal.
    // Fields the XML doesn't mention get no entry.
    void ReadFields(const pugi::xml_node& n, int index, const TaskType& type) {
        std::set<std::string> seen;
        for (pugi::xml_attribute a : n.attributes()) {
            const std::string an = a.name();
            const std::string_view text = a.value();
            if (!seen.insert(an).second) {
                Error(n, "field \"" + an + "\" given twice");
                continue;
            }
            // Tested before the field lookup, so the label needs no matching field in the task
            // type.
            if (an == BehaviorGraphLoader::kLabelAttribute) {
                _graph->nodes[index].label = std::string(text);
                continue;
            }
            const TaskType::Field* field = type.FindField(an);
            if (!field) {
                Error(n, "\"" + type.name + "\" has no field \"" + an + "\"");
                continue;
            }
            BehaviorGraph::FieldValue fv;
            fv.field = field;
            // The length test keeps a lone brace from counting as both ends. "{}" yields an empty
            // name, which no variable can have.
            if (text.size() >= 2 && text.front() == '{' && text.back() == '}') {
                const std::string_view ref = text.substr(1, text.size() - 2);
                const int var = _graph->FindVariable(ref);
                // Checked before the lookup result, so a designer field gets this message even
                // when the variable doesn't exist either.
                if (!field->shared) {
                    Error(n, "field \"" + an + "\" of \"" + type.name +
                                 "\" is a designer value and takes no variable");
                    continue;
                }
                if (var < 0) {
                    Error(n, "field \"" + an + "\": no variable \"" + std::string(ref) + "\"");
                    continue;
                }
                const BehaviorGraph::Variable& v = _graph->variables[var];
                // A variable without a type has already been reported, so it passes here without a
                // further error.
                if (v.type && !Compatible(field->kind, field->valueType, v.type->kind, v.type->valueType)) {
                    Error(n, "field \"" + an + "\" (" + field->typeName + ") cannot use variable \"" +
                                 v.name + "\" of type " + v.type->name);
                    continue;
                }
                fv.source = BehaviorGraph::Source::Variable;
                fv.variable = var;
            } else if (text.empty()) {
                if (!field->shared) {
                    Error(n, "field \"" + an + "\" of \"" + type.name +
                                 "\" is a designer value and cannot be unset");
                    continue;
                }
                fv.source = BehaviorGraph::Source::Unset;
            } else {
                const VariableType* vt = VariableTypes::FindByValueType(field->valueType);
                const bool ok =
                    vt ? vt->Parse(text, fv.literal) : VariableType::ParseKind(field->kind, text, fv.literal);
                if (!ok) {
                    Error(n,
                          "field \"" + an + "\": \"" + std::string(text) + "\" is not a " + field->typeName);
                    continue;
                }
                fv.source = BehaviorGraph::Source::Literal;
            }
            _graph->nodes[index].fields.push_back(std::move(fv));
        }
    }

    std::string_view _xml;
    std::string_view _file;
    std::vector<size_t> _lineStarts;
    std::vector<std::string> _errors;
    BehaviorGraph* _graph = nullptr;
};

// Built on first use. The transparent comparator lets Cached search with a string_view without
// first making a string.
std::map<std::string, std::shared_ptr<const BehaviorGraph>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const BehaviorGraph>, std::less<>> c;
    return c;
}

}  // namespace

BehaviorGraphLoader::Result BehaviorGraphLoader::LoadText(std::string_view xml, std::string_view fileName) {
    return Loader(xml, fileName).Run();
}

BehaviorGraphLoader::Result BehaviorGraphLoader::LoadAsset(std::string_view path) {
    const std::optional<std::string> text = Assets::ReadText(path);
    if (!text) {
        Result r;
        r.errors.push_back(std::string(path) + ":0: cannot read the file");
        return r;
    }
    return LoadText(*text, path);
}

std::shared_ptr<const BehaviorGraph> BehaviorGraphLoader::Cached(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Result r = LoadAsset(path);
    for (const std::string& e : r.errors)
        Log::Error(e);
    // A failed load is stored as well, as a null graph, so later calls return null without reading
    // the file or logging again until ClearCache.
    cache.emplace(std::string(path), r.graph);
    return r.graph;
}

void BehaviorGraphLoader::ClearCache() {
    // Graphs still held through a shared_ptr elsewhere live on; only the next Cached call for a
    // path reads its file again.
    Cache().clear();
}

}  // namespace eng::bt
