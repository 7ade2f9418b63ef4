/*
 * Keeps ownership, effective activity and subtree counts in step as the scene tree changes. A
 * parent owns its children and the runtime owns the roots, so moving an object hands its
 * unique_ptr from one list to another. Activity changes run down the tree and send OnEnable or
 * OnDisable on the way, while count changes run up through the parents. Component callbacks can
 * re-enter these methods, so flags are set before the callbacks run.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Canvas.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name) : _runtime(runtime), _name(std::move(name)) {}

GameObject::~GameObject() {
    // An object can die with its parent while it still waits in the destroy queue.
    if (_inDestroyQueue) {
        _runtime.ForgetPendingDestroy(*this);
    }
}

void GameObject::CacheWellKnown(Component& component) {
    // Only the first of a kind is kept, the one a search through the components would find.
    if (_rect == nullptr) {
        _rect = dynamic_cast<RectTransform*>(&component);
    }
    if (_canvas == nullptr) {
        _canvas = dynamic_cast<Canvas*>(&component);
    }
    if (dynamic_cast<SpriteRenderer*>(&component) != nullptr || dynamic_cast<ParticleSystem*>(&component)) {
        // The braces hold updaters, world drawers and graphics in that order, so this adds one
        // world drawer here and in every ancestor.
        CountInSubtree({0, 1, 0});
    } else if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        if (_firstGraphic == nullptr) {
            _firstGraphic = graphic;
        }
        ++_graphics;
        CountInSubtree({0, 0, 1});
    }
}

void GameObject::CountUpdaters(int delta) {
    _updaters += delta;
    CountInSubtree({delta, 0, 0});
}

void GameObject::CountInSubtree(SubtreeCounts delta) {
    for (GameObject* o = this; o != nullptr; o = o->_parent) {
        o->_subtree.updaters += delta.updaters;
        o->_subtree.worldDrawers += delta.worldDrawers;
        o->_subtree.graphics += delta.graphics;
    }
}

void GameObject::AddToAncestors(SubtreeCounts delta) {
    if (_parent != nullptr) {
        _parent->CountInSubtree(delta);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._owner = this;
    // Cached and counted before Awake, so that Awake can already look up a RectTransform or call
    // SetWantsUpdate(false), which takes back the 1 added below.
    CacheWellKnown(c);
    _components.push_back(std::move(component));
    if (c._wantsUpdate) {
        CountUpdaters(1);
    }
    c.Awake();
    if (c._destroyed) {
        return;
    }
    if (c.IsEffective()) {
        SendEnable(c);
    }
}

void GameObject::SendEnable(Component& c) {
    if (!c._enabledCalled && !c._destroyed) {
        // Set before OnEnable: if OnEnable disables the component again, SendDisable sees the flag
        // and sends the matching OnDisable.
        c._enabledCalled = true;
        // A component starts on the first frame it is effective; until then it waits in no list, so the
        // many built-but-hidden screens cost nothing a frame.
        if (!c._started) {
            _runtime.QueueStart(c);
        }
        c.OnEnable();
    }
}

void GameObject::SendDisable(Component& c) {
    if (c._enabledCalled) {
        c._enabledCalled = false;
        c.OnDisable();
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    // Under an inactive parent only the flag changes; the callbacks wait until the parent becomes
    // active.
    RefreshActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool effective = parentActive && _activeSelf;
    // An unchanged node ends the descent: a child that is itself switched off stays off when its
    // parent is activated, and nothing below it needs a visit.
    if (effective == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = effective;
    // Index loops: OnEnable/OnDisable may add components or children. They may also toggle this object
    // again, in which case that nested change has already told everyone and this one stops.
    for (size_t i = 0; i < _components.size() && _activeInHierarchy == effective; ++i) {
        Component& c = *_components[i];
        if (effective) {
            if (c._enabled) {
                SendEnable(c);
            }
        } else {
            SendDisable(c);
            _runtime.Processes().StopAllOf(&c);
        }
    }
    for (size_t i = 0; i < _children.size() && _activeInHierarchy == effective; ++i) {
        _children[i]->RefreshActiveInHierarchy(effective);
    }
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent || parent == this) {
        return;
    }
    for (GameObject* p = parent; p != nullptr; p = p->_parent) {
        if (p == this) {
            return;  // would make a cycle
        }
    }
    // The old ancestors must lose the counts while _parent still leads to them; the new ones gain
    // them after relinking. A subtree with 2 graphics takes 2 off each old ancestor and adds 2 to
    // each new one.
    AddToAncestors(-_subtree);
    // Owns the object between the two lists, so that erasing its old slot does not delete it.
    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = _runtime.DetachRoot(*this);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        _runtime.AdoptRoot(std::move(self));
    }
    AddToAncestors(_subtree);
    // Comes last because its callbacks may look at the tree and must find links and counts
    // complete.
    RefreshActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
}

size_t GameObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _runtime.Roots();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::SetAsLastSibling() {
    if (!_parent) {
        _runtime.AdoptRoot(_runtime.DetachRoot(*this));
        return;
    }
    auto& siblings = _parent->_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // The others keep their order: moving B turns [A, B, C] into [A, C, B].
    std::rotate(it, it + 1, siblings.end());
}

void GameObject::SetAsFirstSibling() {
    if (!_parent) {
        _runtime.AdoptRoot(_runtime.DetachRoot(*this), 0);
        return;
    }
    auto& siblings = _parent->_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Moving C turns [A, B, C] into [C, A, B].
    std::rotate(siblings.begin(), it, it + 1);
}

// Takes one name per step: "a/b" finds child a, then b below it. An empty path gives this object,
// a missing name nullptr. Only the first match of a step is followed, so with two children named
// a, the second is not tried.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == segment && !child->_destroyPending) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

void GameObject::Destroy() {
    // The flag lets repeated calls schedule only once, and FindChild skips the object from here
    // on.
    if (!_destroyPending) {
        _destroyPending = true;
        _runtime.ScheduleDestroy(*this);
    }
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    root->_survivesSceneLoad = true;
}

}  // namespace engine
