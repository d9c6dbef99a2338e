#pragma once
// Object templates: builder functions registered under a resource path
// ("Prefabs/Element/VQPfCity1"), instantiated under a parent; and cloning of live objects.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class GameObject;
class Transform;

// A builder creates its root under `parent` (with children and components, designer values set)
// and returns it. Creation callbacks run once the outermost build returns.
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

class Template {
public:
    const std::string& path() const { return _path; }

private:
    friend class Templates;
    std::string _path;
    TemplateBuilder _builder;
};

class Templates {
public:
    static void Register(std::string path, TemplateBuilder builder);
    static bool Exists(std::string_view path);
    // Null when no template is registered under the path. The pointer lives for the process.
    static const Template* Find(std::string_view path);
    static GameObject* Instantiate(const Template* tmpl, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static void Clear();
};

// Copies a live object tree under `parent`: every component with its values; handles that
// pointed inside the copied tree point to the copies, others stay as they are.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

// Runs creation callbacks of objects made inside the scope when the outermost scope closes, so
// builders can set designer values first.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    static bool IsOpen();
};

}  // namespace eng
