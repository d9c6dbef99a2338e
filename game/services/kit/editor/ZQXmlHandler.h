#pragma once
// Edits an XML manifest kept under a base folder: find, create, update and delete elements by
// name and attribute values. Elements and attributes are matched in code (no query text is built
// from values) and paths never leave the base folder.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace cafe::Pellmark::Quaykit {

class ZQXmlHandler {
public:
    enum class ZQAttributeType : int { None = 0, Android = 1, Xmlns = 2, Tools = 3 };

    struct ZQXmlAttribute {
        std::string name;
        ZQAttributeType zqAttributeType = ZQAttributeType::None;
        std::string zqAttributeTypeName;
        std::string value;

        ZQXmlAttribute(std::string n, ZQAttributeType type, std::string v)
            : name(std::move(n)), zqAttributeType(type), value(std::move(v)) {}
        ZQXmlAttribute(std::string n, std::string typeName, std::string v)
            : name(std::move(n)), zqAttributeTypeName(std::move(typeName)), value(std::move(v)) {}
    };

    struct ZQXmlElement {
        // Empty for the document root, else a path of element names from the root, "/manifest/application".
        std::string rootPath;
        std::string elementName;
        std::vector<ZQXmlAttribute> attributes;
    };

    static constexpr const char* kAndroidPrefix = "android";
    static constexpr const char* kToolsPrefix = "tools";
    static constexpr const char* kAndroidNamespace = "http://schemas.android.com/apk/res/android";
    static constexpr const char* kToolsNamespace = "http://schemas.android.com/tools";

    // The folder files are read from and written to (the application data folder by default).
    static void SetBaseFolder(std::filesystem::path folder) { BaseFolder() = std::move(folder); }
    static std::filesystem::path GetBaseFolder() { return BaseFolder(); }
    // The file under the base folder, or empty when the path would leave it.
    static std::filesystem::path ResolvePath(const std::string& relative);

    // Loads, edits and saves the file; false when it cannot be read, is no XML or escapes the base.
    static bool UpdateDocument(const std::string& filePath,
                               const std::function<void(pugi::xml_document&, pugi::xml_node)>& updates);
    static pugi::xml_node GetElementRoot(pugi::xml_node documentRoot, const ZQXmlElement& element);
    static pugi::xml_node GetExistingNode(pugi::xml_node documentRoot, const ZQXmlElement& element);
    static void CreateElement(pugi::xml_document& doc, pugi::xml_node documentRoot, const ZQXmlElement& element,
                              bool insertBefore);
    static void UpdateElement(pugi::xml_document& doc, pugi::xml_node documentRoot, const ZQXmlElement& element,
                              const std::vector<ZQXmlAttribute>& newAttributes, bool createIfNotFound,
                              bool insertBefore);
    static void DeleteNode(pugi::xml_node documentRoot, const ZQXmlElement& element);
    static void SetAttributes(pugi::xml_node element, const std::vector<ZQXmlAttribute>& attributes);
    static void SetAttribute(pugi::xml_node element, const ZQXmlAttribute& attribute);

private:
    static std::filesystem::path& BaseFolder();
};

}  // namespace cafe::Pellmark::Quaykit
