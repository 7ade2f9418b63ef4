// A node of the scene tree: name, active flag, parent and children, a transform, and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class Runtime;

class GameObject {
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    // Active and every parent active: only such objects update, draw and take input.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // A sprite or particle system here or anywhere below: the world's drawing skips the rest (most of
    // the interface) without looking.
    bool HasWorldDrawersBelow() const { return _subtree.worldDrawers > 0; }
    bool HasWorldDrawers() const { return _worldDrawers > 0; }
    // The same for the interface's images and texts: here or below, and here.
    bool HasGraphicsBelow() const { return _subtree.graphics > 0; }
    int GraphicCount() const { return _graphics; }
    // The first image or text attached here, nullptr when none is.
    Graphic* FirstGraphic() const { return _firstGraphic; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Moves this object under `parent` (nullptr: to the scene root), at the end of its children.
    void SetParent(GameObject* parent);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    size_t SiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // "a/b/c": a path of child names below this object.
    GameObject* FindChild(std::string_view path) const;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Runtime& GetRuntime() const { return _runtime; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        // Layout and hit tests ask for these on every element; they are looked up once, when attached.
        if constexpr (std::is_same_v<T, RectTransform>) {
            return _rect;
        } else if constexpr (std::is_same_v<T, Canvas>) {
            return _canvas;
        } else {
            for (const auto& c : _components) {
                if (auto* typed = dynamic_cast<T*>(c.get())) {
                    return typed;
                }
            }
            return nullptr;
        }
    }

    // This object's component, else the nearest parent's.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->Parent()) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                out.push_back(typed);
            }
        }
        for (const auto& child : _children) {
            child->GetComponentsInChildren(out);
        }
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Destroys this object and its children at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return _destroyPending; }
    // Survives scene loads. Applies to the tree's root, as only whole trees survive.
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const { return _survivesSceneLoad; }

private:
    friend class Runtime;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void CacheWellKnown(Component& component);
    // What the frame looks for in a subtree, counted here and in the whole subtree, so that updating and
    // drawing skip the subtrees (most of the UI) that hold none.
    struct SubtreeCounts {
        int updaters = 0;      // components that want Update
        int worldDrawers = 0;  // sprites and particle systems
        int graphics = 0;      // images and texts
        SubtreeCounts operator-() const { return {-updaters, -worldDrawers, -graphics}; }
    };
    void CountUpdaters(int delta);
    void CountInSubtree(SubtreeCounts delta);
    void AddToAncestors(SubtreeCounts delta);
    void RefreshActiveInHierarchy(bool parentActive);
    void SendEnable(Component& component);
    void SendDisable(Component& component);

    Runtime& _runtime;
    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    bool _survivesSceneLoad = false;
    bool _inDestroyQueue = false;
    GameObject* _parent = nullptr;
    RectTransform* _rect = nullptr;
    Canvas* _canvas = nullptr;
    int _updaters = 0;
    int _graphics = 0;
    int _worldDrawers = 0;
    Graphic* _firstGraphic = nullptr;
    SubtreeCounts _subtree;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform{*this};
};

}  // namespace engine
