/*
 * Edits XML files by loading them, running a callback on the tree and saving the result.
 * UpdateDocument resolves the path and hands the callback the document and its top element, which
 * the other methods take as documentRoot. An element is found in two steps: GetElementRoot walks
 * rootPath to a parent, then GetExistingNode picks the first direct child with the right name and
 * attributes. Create, update and delete build on that search, and attribute writes go through
 * SetAttribute.
 */
#include "game/services/kit/editor/ZQXmlHandler.h"

#include <cstring>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace cafe::Pellmark::Quaykit {

namespace {

// Drops the prefix: "android:name" gives "name". The view points into the argument, so that string
// must outlive it.
std::string_view LocalName(const char* qualified) {
    const char* colon = std::strchr(qualified, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(qualified);
}

bool NameMatches(pugi::xml_node node, const std::string& elementName) {
    return node.type() == pugi::node_element && LocalName(node.name()) == LocalName(elementName.c_str());
}

// Every condition: an attribute of that local name, in any namespace, holding exactly the value.
bool AttributesMatch(pugi::xml_node node, const std::vector<ZQXmlHandler::ZQXmlAttribute>& attributes) {
    // An empty condition list matches any element.
    for (const auto& wanted : attributes) {
        bool found = false;
        for (pugi::xml_attribute a : node.attributes()) {
            // The wanted name is compared as given, so it must carry no prefix: "name" matches
            // "android:name". The attribute's type plays no part in the search.
            if (LocalName(a.name()) == std::string_view(wanted.name) && wanted.value == a.value()) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

// Visits elements in document order, each parent before its children, so a caller can rely on the
// first and last hit. Text and other non-element nodes are skipped.
template <class Fn>
void ForEachDescendant(pugi::xml_node root, Fn&& fn) {
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (!fn(child)) return;
        ForEachDescendant(child, fn);
    }
}

}  // namespace

std::filesystem::path& ZQXmlHandler::BaseFolder() {
    // The default is read on first use and kept until SetBaseFolder replaces it.
    static std::filesystem::path folder = eng::DataFolder::Path();
    return folder;
}

std::filesystem::path ZQXmlHandler::ResolvePath(const std::string& relative) {
    if (relative.empty()) return {};
    const std::filesystem::path rel(relative);
    if (rel.is_absolute()) return {};
    std::error_code ec;
    // Both paths are made canonical before the comparison, so ".." parts and existing symbolic
    // links are resolved first.
    const std::filesystem::path base = std::filesystem::weakly_canonical(BaseFolder(), ec);
    if (ec) return {};
    const std::filesystem::path full = std::filesystem::weakly_canonical(base / rel, ec);
    if (ec) return {};
    auto b = base.begin();
    auto f = full.begin();
    // Compares whole path components, not characters. With base /data/app, "../app2/x.xml" becomes
    // /data/app2/x.xml and fails at "app2", though its text starts with the base.
    for (; b != base.end(); ++b, ++f) {
        if (f == full.end() || *b != *f) return {};
    }
    // A path that resolves to the base folder itself names no file and is refused too.
    return f == full.end() ? std::filesystem::path() : full;
}

bool ZQXmlHandler::UpdateDocument(const std::string& filePath,
                                  const std::function<void(pugi::xml_document&, pugi::xml_node)>& updates) {
    const std::filesystem::path file = ResolvePath(filePath);
    if (file.empty()) {
        eng::Log::Error("[ZQXmlHandler] The file path leaves the base folder");
        return false;
    }
    pugi::xml_document doc;
    // parse_declaration keeps the file's own XML declaration in the tree, so it is written back on
    // save.
    if (!doc.load_file(file.c_str(), pugi::parse_default | pugi::parse_declaration)) return false;
    if (updates) updates(doc, doc.document_element());
    // The file is saved even when the callback changed nothing or was empty.
    return doc.save_file(file.c_str(), "    ");
}

pugi::xml_node ZQXmlHandler::GetElementRoot(pugi::xml_node documentRoot, const ZQXmlElement& element) {
    if (element.rootPath.empty()) return documentRoot;
    if (element.rootPath[0] != '/') {
        eng::Log::Error("Root Path must start with a'/'");
        return {};
    }
    // Element names from the document: "/manifest/application" names the document element first.
    pugi::xml_node node = documentRoot.root();
    size_t pos = 1;
    // For "/manifest/application" the first pass takes "manifest" from 1 to 9, and the second
    // takes "application" from 10 to 21. Then pos is 22, past the size of 21, and the loop ends.
    // Doubled or trailing slashes give empty names, which are skipped.
    while (pos <= element.rootPath.size()) {
        size_t next = element.rootPath.find('/', pos);
        if (next == std::string::npos) next = element.rootPath.size();
        const std::string name = element.rootPath.substr(pos, next - pos);
        pos = next + 1;
        if (name.empty()) continue;
        pugi::xml_node found;
        for (pugi::xml_node child : node.children())
            if (NameMatches(child, name)) {
                found = child;
                break;
            }
        // Each step takes the first child of that name and does not go back to try a later one, so
        // a missing step ends the search.
        if (!found) return {};
        node = found;
    }
    return node;
}

pugi::xml_node ZQXmlHandler::GetExistingNode(pugi::xml_node documentRoot, const ZQXmlElement& element) {
    pugi::xml_node root = GetElementRoot(documentRoot, element);
    if (!root) return {};
    // Only direct children are tested, not deeper descendants.
    for (pugi::xml_node child : root.children())
        if (NameMatches(child, element.elementName) && AttributesMatch(child, element.attributes)) return child;
    return {};
}

void ZQXmlHandler::CreateElement(pugi::xml_document& /*doc*/, pugi::xml_node documentRoot, const ZQXmlElement& element,
                                 bool insertBefore) {
    // An element that already meets all the conditions is left as it is, so repeating the call
    // adds no second one there.
    if (GetExistingNode(documentRoot, element)) return;
    pugi::xml_node root = GetElementRoot(documentRoot, element);
    if (!root) return;
    pugi::xml_node first, last;
    // Looks for elements of the same name at every depth, whatever their attributes, to group the
    // new one with them: before the first or after the last.
    ForEachDescendant(root, [&](pugi::xml_node n) {
        if (NameMatches(n, element.elementName)) {
            if (!first) first = n;
            last = n;
        }
        return true;
    });
    pugi::xml_node created;
    if (!first) {
        created = root.append_child(element.elementName.c_str());
    } else if (insertBefore) {
        created = first.parent().insert_child_before(element.elementName.c_str(), first);
    } else {
        created = last.parent().insert_child_after(element.elementName.c_str(), last);
    }
    SetAttributes(created, element.attributes);
}

void ZQXmlHandler::UpdateElement(pugi::xml_document& doc, pugi::xml_node documentRoot, const ZQXmlElement& element,
                                 const std::vector<ZQXmlAttribute>& newAttributes, bool createIfNotFound,
                                 bool insertBefore) {
    // element.attributes serve only to find the element; newAttributes are what gets written.
    // Attributes not named in newAttributes keep their values.
    if (pugi::xml_node found = GetExistingNode(documentRoot, element)) {
        SetAttributes(found, newAttributes);
        return;
    }
    if (!createIfNotFound) return;
    ZQXmlElement created = element;
    // The new attributes also become the search conditions, so CreateElement adds nothing if an
    // element with those values is already there.
    created.attributes = newAttributes;
    CreateElement(doc, documentRoot, created, insertBefore);
}

void ZQXmlHandler::DeleteNode(pugi::xml_node documentRoot, const ZQXmlElement& element) {
    // Removes the first match only; further matches need further calls.
    if (pugi::xml_node found = GetExistingNode(documentRoot, element)) found.parent().remove_child(found);
}

void ZQXmlHandler::SetAttributes(pugi::xml_node element, const std::vector<ZQXmlAttribute>& attributes) {
    for (const auto& a : attributes)
        SetAttribute(element, a);
}

void ZQXmlHandler::SetAttribute(pugi::xml_node element, const ZQXmlAttribute& attribute) {
    // A null element is ignored, so a failed creation passes through here without effect.
    if (!element) return;
    std::string name;
    switch (attribute.zqAttributeType) {
        case ZQAttributeType::Tools:
            name = std::string(kToolsPrefix) + ":" + attribute.name;
            break;
        case ZQAttributeType::Android:
            name = std::string(kAndroidPrefix) + ":" + attribute.name;
            break;
        case ZQAttributeType::Xmlns:
            name = "xmlns:" + attribute.name;
            break;
        case ZQAttributeType::None:
            name = attribute.name;
            break;
    }
    // Looks up the full prefixed name, so an existing attribute is overwritten and not repeated.
    pugi::xml_attribute a = element.attribute(name.c_str());
    if (!a) a = element.append_attribute(name.c_str());
    a.set_value(attribute.value.c_str());
    // A prefixed attribute needs its namespace declared on the document element.
    const char* prefix = attribute.zqAttributeType == ZQAttributeType::Android ? kAndroidPrefix
                         : attribute.zqAttributeType == ZQAttributeType::Tools ? kToolsPrefix
                                                                               : nullptr;
    if (!prefix) return;
    // The document node's first child may be the XML declaration, so the search asks for an
    // element.
    pugi::xml_node top = element.root().find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    const std::string decl = std::string("xmlns:") + prefix;
    // An existing declaration is kept, whatever its value. Setting an Android attribute "label"
    // writes "android:label" and adds "xmlns:android" to the top element if it is absent.
    if (top && !top.attribute(decl.c_str()))
        top.append_attribute(decl.c_str())
            .set_value(attribute.zqAttributeType == ZQAttributeType::Android ? kAndroidNamespace : kToolsNamespace);
}

}  // namespace cafe::Pellmark::Quaykit
