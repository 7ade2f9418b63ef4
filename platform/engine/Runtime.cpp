/*
 * Runs the game frame by frame over a tree of objects owned through their parents or the root
 * list. Step sets the order: app events, queued main-thread work, pointer input, timers, Start,
 * Update, processes, destruction, scene loading and observers. Callbacks may create, move or
 * destroy objects at nearly any point, so destruction is queued and carried out in batches, and
 * many loops go by index instead of iterator. Other lists hold raw pointers to components, which
 * are removed by ForgetComponent when a component ends. Pointer input goes through the canvases to
 * find the button under a touch.
 */
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/RectTransform.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

// Without a live runtime both clock readings fall back to zero.
uint64_t ProcessClock::Frame() {
    return g_current ? g_current->FrameCount() : 0;
}
double ProcessClock::Time() {
    return g_current ? g_current->Time() : 0.0;
}

void SingletonRegistry::Forget(const Component* instance) {
    for (Component*& slot : _slots) {
        if (slot == instance) {
            slot = nullptr;
        }
    }
}

// The counter is shared by the whole process and atomic, so two callers do not get the same slot
// number, even from different threads.
size_t SingletonRegistry::NextSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

// Remembers the runtime that was current, so the destructor can make it current again.
Runtime::Runtime() : _previous(g_current) {
    g_current = this;
}

Runtime::~Runtime() {
    // Hosts may take their audio device and observers down first; teardown must not reach them.
    _audio = &_silentAudio;
    _observers.clear();
    _processes.StopAll();
    // Tear down in scene order so OnDestroy still sees a whole runtime. OnDestroy may even create roots.
    for (size_t i = 0; i < _roots.size(); ++i) {
        DestroyNow(*_roots[i]);
    }
    _roots.clear();
    if (g_current == this) {
        g_current = _previous;
    }
}

Runtime* Runtime::Current() {
    return g_current;
}

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        object->_parent = parent;
        // A new child takes over its parent's effective state, so one created under an inactive
        // parent starts out inactive in the hierarchy.
        object->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(object));
    } else {
        _roots.push_back(std::move(object));
    }
    return raw;
}

// Hands ownership to the caller and leaves the object alive. An object that is not a root gives
// nullptr and changes nothing.
std::unique_ptr<GameObject> Runtime::DetachRoot(GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == _roots.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Runtime::AdoptRoot(std::unique_ptr<GameObject> object, size_t index) {
    if (!object) {
        return;
    }
    // An index at or past the end appends, which is what the default SIZE_MAX relies on.
    if (index >= _roots.size()) {
        _roots.push_back(std::move(object));
    } else {
        _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    }
}

namespace {
// Searches depth first, testing an object before its children; an inactive or dying object hides
// its whole subtree.
GameObject* FindEffectiveByName(GameObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (const auto& child : object.Children()) {
        if (GameObject* found = FindEffectiveByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* Runtime::Find(std::string_view path) const {
    if (path.starts_with("//")) {
        const std::string_view name = path.substr(2);
        for (const auto& root : _roots) {
            if (GameObject* found = FindEffectiveByName(*root, name)) {
                return found;
            }
        }
        return nullptr;
    }
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() == rootName && !root->IsDestroyPending()) {
            // The first live root with the right name decides the result; later roots of that name
            // are not tried, even when the child is missing. "A/B/C" looks for root "A" and asks
            // it for "B/C".
            return slash == std::string_view::npos ? root.get() : root->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Runtime::SetPaused(bool paused) {
    _pauseEvents.push_back(paused);
}

void Runtime::Quit() {
    _quitPending = true;
}

void Runtime::SetAudio(AudioBackend* audio) {
    _audio = audio ? audio : &_silentAudio;
    // A newly attached backend is given the current volume, which may have been set before it
    // existed.
    _audio->SetMasterVolume(_masterVolume);
}

void Runtime::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    _audio->SetMasterVolume(_masterVolume);
}

void Runtime::SetClock(const DeviceClock* clock) {
    _clock = clock ? clock : &_systemClock;
}

namespace {
// Sizes and elements are read again on each pass, because the callback may add components or
// children and so reallocate the vectors. Those added at the end are visited too.
template <class T, class F>
void ForEachEffective(GameObject& object, F&& f) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* c = dynamic_cast<T*>(object.Components()[i].get()); c && c->IsEffective()) {
            f(*c);
        }
    }
    for (size_t i = 0; i < object.Children().size(); ++i) {
        ForEachEffective<T>(*object.Children()[i], f);
    }
}
}  // namespace

Camera* Runtime::MainCamera() const {
    // With several main cameras that are effective, the one registered first wins.
    for (Camera* camera : _cameras) {
        if (camera->isMain && camera->IsEffective()) {
            return camera;
        }
    }
    return nullptr;
}

void Runtime::RegisterCamera(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) {
        _cameras.push_back(&camera);
    }
}

void Runtime::UnregisterCamera(Camera& camera) {
    std::erase(_cameras, &camera);
}

void Runtime::DeliverAppEvents() {
    for (size_t i = 0; i < _pauseEvents.size(); ++i) {
        const bool paused = _pauseEvents[i];
        // Only real changes are announced: pause, pause, resume calls the components twice, not
        // three times. A pause and resume queued in the same frame are both delivered.
        if (paused == _paused) {
            continue;
        }
        _paused = paused;
        _audio->SetPaused(paused);
        for (size_t r = 0; r < _roots.size(); ++r) {
            ForEachEffective<Component>(*_roots[r], [&](Component& c) { c.OnApplicationPause(paused); });
        }
    }
    _pauseEvents.clear();
    if (_quitFlag != nullptr && _quitFlag->load(std::memory_order_relaxed)) {
        _quitPending = true;
    }
    if (_quitPending && !_quitDelivered) {
        // Set before the callbacks run and not reset here, so components hear of the quit once,
        // even if one of them calls Quit() again.
        _quitDelivered = true;
        for (size_t r = 0; r < _roots.size(); ++r) {
            ForEachEffective<Component>(*_roots[r], [](Component& c) { c.OnApplicationQuit(); });
        }
    }
}

void Runtime::AdvanceTime(double dt) {
    const double sum = _timeSum + dt;
    // Recovers the low digits lost in rounding, working from the larger operand. With a sum of
    // 1e16 and a dt of 1, the sum stays 1e16 and the carry gains 1. The carry is kept apart and
    // added only to form _time.
    _timeCarry += std::abs(_timeSum) >= std::abs(dt) ? (_timeSum - sum) + dt : (dt - sum) + _timeSum;
    _timeSum = sum;
    _time = _timeSum + _timeCarry;
}

void Runtime::Step(double dt) {
    // Written as a negation so that NaN, which fails every comparison, is caught along with
    // negative values.
    if (!(dt >= 0.0)) {
        _log.Error("negative or invalid frame time ignored");
        dt = 0.0;
    }
    _inFrame = true;
    ++_frame;
    DeliverAppEvents();
    // A paused or quitting frame still counts in _frame, drains the main queue, destroys objects
    // and loads scenes, but game time, input, timers, Start, Update, processes and frame-end
    // observers are skipped.
    if (_paused || _quitDelivered) {
        _deltaTime = 0.0;
        _mainQueue.Drain();
        RunPendingDestruction();
        _scenes.RunPendingLoad();
        _inFrame = false;
        return;
    }
    _deltaTime = dt;
    // Time moves before timers and processes are checked, so both see this frame's time.
    AdvanceTime(dt);
    _input.BeginFrame();
    _mainQueue.Drain();
    DispatchPointers();
    _timers.FireDue(_frame, _time);
    RunStarts();
    RunUpdates();
    _processes.ResumeDue(_frame, _time);
    // Runs before the scene load, so objects destroyed during this frame are gone when the load
    // begins.
    RunPendingDestruction();
    _scenes.RunPendingLoad();
    for (auto* observer : _observers) {
        observer->OnFrameEnd();
    }
    _inFrame = false;
}

void Runtime::RunStarts() {
    if (_pendingStart.empty()) {
        return;
    }
    // Start may create components; those join the list and start this frame too if effective. A component
    // whose object is about to be destroyed never starts.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i];
        if (c == nullptr) {
            continue;
        }
        // Leaves the queue before Start is called, so the component has no slot while its own code
        // runs and can be queued again if it was skipped.
        TakeOutOfStartQueue(*c);
        // One switched off again before its first frame is queued anew when it is next switched on.
        if (c->_started || c->_destroyed || !c->IsEffective()) {
            continue;
        }
        if (!c->_owner->_destroyPending) {
            c->_started = true;
            c->Start();
        }
    }
    // Every entry has started or left the list.
    _pendingStart.clear();
}

void Runtime::QueueStart(Component& component) {
    if (component._startSlot != Component::NO_START_SLOT) {
        return;
    }
    // The component remembers its index, which makes removal direct and stops it from being queued
    // twice.
    component._startSlot = _pendingStart.size();
    _pendingStart.push_back(&component);
}

void Runtime::TakeOutOfStartQueue(Component& component) {
    if (component._startSlot != Component::NO_START_SLOT) {
        // The entry is blanked, not erased, because erasing would shift the later entries away
        // from their stored slots and upset RunStarts, which may be in the middle of the list.
        _pendingStart[component._startSlot] = nullptr;
        component._startSlot = Component::NO_START_SLOT;
    }
}

void Runtime::CollectUpdates(GameObject& object) {
    // The updater count of the subtree lets whole branches without updating components be skipped.
    if (!object._activeInHierarchy || object._destroyPending || object._subtree.updaters == 0) {
        return;
    }
    if (object._updaters > 0) {
        for (const auto& component : object._components) {
            const Component& c = *component;
            // A component that has not started is left out, so Update cannot come before Start.
            if (c._wantsUpdate && c._started && c._enabled) {
                _updateList.push_back(component.get());
            }
        }
    }
    for (const auto& child : object._children) {
        CollectUpdates(*child);
    }
}

void Runtime::RunUpdates() {
    // The order is taken before anyone runs, so an Update that moves objects around changes it only from
    // the next frame on. Nothing is freed before the frame's destruction stage, so the pointers hold.
    _updateList.clear();
    for (const auto& root : _roots) {
        CollectUpdates(*root);
    }
    for (Component* c : _updateList) {
        const GameObject& owner = *c->_owner;
        // Conditions are checked again because an earlier Update in this frame may have disabled,
        // deactivated or destroyed this component or its owner.
        if (c->_wantsUpdate && c->_enabled && !c->_destroyed && owner._activeInHierarchy &&
            !owner._destroyPending) {
            c->Update();
        }
    }
}

void Runtime::ScheduleDestroy(GameObject& object) {
    object._inDestroyQueue = true;
    _pendingDestroy.push_back(&object);
}

void Runtime::ForgetPendingDestroy(GameObject& object) {
    object._inDestroyQueue = false;
    // The object may be in either list, since a batch can be in progress while new requests
    // arrive; both hold raw pointers.
    std::erase(_pendingDestroy, &object);
    std::erase(_destroyBatch, &object);
}

namespace {
bool HasPendingAncestor(const GameObject& object) {
    for (const GameObject* p = object.Parent(); p != nullptr; p = p->Parent()) {
        if (p->IsDestroyPending()) {
            return true;
        }
    }
    return false;
}
}  // namespace

void Runtime::RunPendingDestruction() {
    // OnDisable/OnDestroy may destroy more objects; those form the next batch.
    while (!_pendingDestroy.empty()) {
        // The previous pass emptied the batch, so the swap leaves an empty list for requests made
        // by the callbacks, and those are handled on the next pass of the loop.
        _destroyBatch.swap(_pendingDestroy);
        _pendingDestroy.clear();
        for (GameObject* object : _destroyBatch) {
            object->_inDestroyQueue = false;
        }
        // Only the topmost pending object of a tree is destroyed; its children go with it. Decided for the
        // whole batch before anything is freed.
        std::erase_if(_destroyBatch, [](const GameObject* o) { return HasPendingAncestor(*o); });
        // Callbacks run for the whole batch before any member is freed, so pointers between dying
        // objects still hold during OnDestroy.
        for (size_t i = 0; i < _destroyBatch.size(); ++i) {
            DestroyNow(*_destroyBatch[i]);
        }
        // The callbacks may have moved a batch member under another; it then goes with that one.
        std::erase_if(_destroyBatch, [](const GameObject* o) { return HasPendingAncestor(*o); });
        while (!_destroyBatch.empty()) {
            GameObject* object = _destroyBatch.back();
            // Removed first, so the batch no longer holds the pointer once the object is freed.
            _destroyBatch.pop_back();
            Free(*object);
        }
    }
}

void Runtime::Free(GameObject& object) {
    // Children added by the callbacks of their dying parent still get their OnDestroy.
    DestroyNow(object);
    // The subtree's counts are taken off the ancestors while the parent link still exists;
    // otherwise CollectUpdates would go by stale totals.
    object.AddToAncestors(-object._subtree);
    if (object._parent) {
        auto& siblings = object._parent->_children;
        // Erasing the owning pointer frees the object with its children. For a root, the pointer
        // returned by DetachRoot is discarded, with the same effect.
        std::erase_if(siblings, [&object](const auto& c) { return c.get() == &object; });
    } else {
        DetachRoot(object);
    }
}

void Runtime::MarkDestroyPending(GameObject& object) {
    object._destroyPending = true;
    for (const auto& child : object._children) {
        MarkDestroyPending(*child);
    }
}

void Runtime::DestroyNow(GameObject& object) {
    // The whole tree is marked first, so a callback that destroys a sibling finds it already going.
    MarkDestroyPending(object);
    EndTree(object);
}

// Children end before their parent's own components, so a parent's OnDestroy runs after those of
// its descendants. Nothing is freed here.
void Runtime::EndTree(GameObject& object) {
    for (size_t i = 0; i < object._children.size(); ++i) {
        EndTree(*object._children[i]);
    }
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        // Lets the tree be walked twice: Free calls DestroyNow again, and only components added
        // since the first walk get their callbacks.
        if (c._destroyed) {
            continue;
        }
        // The disable callback comes before the component is marked destroyed. The registries are
        // cleared last, which also removes processes or timers that OnDestroy itself started.
        object.SendDisable(c);
        c._destroyed = true;
        c.OnDestroy();
        ForgetComponent(c);
    }
}

// Clears the component from the services and lists that refer to it by address, so none of them
// calls it after it has been freed.
void Runtime::ForgetComponent(Component& component) {
    _processes.StopAllOf(&component);
    _timers.CancelAllOf(&component);
    _singletons.Forget(&component);
    TakeOutOfStartQueue(component);
    std::erase_if(_pressed, [&](const PressedButton& p) { return p.button == &component; });
}

void Runtime::DestroyAllExceptSurvivors() {
    // Only roots carry weight here: a child marked as surviving still goes with a root that is
    // not.
    for (const auto& root : _roots) {
        if (!root->_survivesSceneLoad) {
            root->Destroy();
        }
    }
    RunPendingDestruction();
}

void Runtime::RemoveObserver(RuntimeObserver* observer) {
    std::erase(_observers, observer);
}

void Runtime::NotifyParticlePlayed(const ParticleSystem& particles) {
    for (auto* observer : _observers) {
        observer->OnParticlePlayed(particles);
    }
}

// ---- UI pointer input ----

void Runtime::CollectCanvases(GameObject& object, std::vector<Canvas*>& out) const {
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) {
        return;
    }
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsEffective()) {
        out.push_back(canvas);
        return;  // a canvas's own tree is searched from the canvas
    }
    for (const auto& child : object.Children()) {
        CollectCanvases(*child, out);
    }
}

void Runtime::RaycastInto(GameObject& object, Vec2 point, GameObject*& hit) const {
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) {
        return;
    }
    // Only an element with a rectangle can be hit; the rest of the tree is just walked through.
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->raycastTarget && graphic->IsEffective() &&
                rect->ScreenRect().Contains(point)) {
                // The walk goes on after a hit and overwrites it, so the last match in tree order
                // wins. Children are tested even when the point lies outside their parent's
                // rectangle.
                hit = &object;  // later in the tree draws on top
                break;
            }
        }
    }
    for (const auto& child : object.Children()) {
        RaycastInto(*child, point, hit);
    }
}

GameObject* Runtime::RaycastUI(Vec2 screenPoint) const {
    // The list is a member so that its capacity is reused between raycasts; every call rebuilds
    // its contents.
    _canvasScratch.clear();
    for (const auto& root : _roots) {
        CollectCanvases(*root, _canvasScratch);
    }
    // World-space canvases lie under every screen-space one; within a kind, higher sorting orders on top,
    // and equal ones keep scene order. An insertion sort: a handful of canvases, and no allocation.
    const auto below = [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->renderMode == eRenderMode::ScreenSpaceOverlay;
        const bool bOverlay = b->renderMode == eRenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) {
            return !aOverlay;
        }
        return a->sortingOrder < b->sortingOrder;
    };
    // Sorts bottom to top, moving a canvas only past those strictly above it, which keeps ties in
    // scene order. Overlay 0, world 5, overlay 2 becomes world 5, overlay 0, overlay 2.
    for (size_t i = 1; i < _canvasScratch.size(); ++i) {
        for (size_t j = i; j > 0 && below(_canvasScratch[j], _canvasScratch[j - 1]); --j) {
            std::swap(_canvasScratch[j], _canvasScratch[j - 1]);
        }
    }
    // Goes from the top down and stops at the first canvas with a hit, so lower canvases are
    // reached only where the upper ones have no target.
    for (auto it = _canvasScratch.rbegin(); it != _canvasScratch.rend(); ++it) {
        GameObject* hit = nullptr;
        RaycastInto((*it)->Owner(), screenPoint, hit);
        if (hit) {
            return hit;
        }
    }
    return nullptr;
}

bool Runtime::IsPointerOverUI(int fingerId) const {
    const Touch* touch = _input.FindTouch(fingerId);
    return touch != nullptr && RaycastUI(touch->position) != nullptr;
}

void Runtime::DispatchPointers() {
    for (const Touch& touch : _input.Touches()) {
        if (touch.phase == eTouchPhase::Began) {
            GameObject* hit = RaycastUI(touch.position);
            // The hit may be a label or image inside the button, so the button is looked up
            // through the parents.
            Button* button = hit ? hit->GetComponentInParent<Button>() : nullptr;
            if (button && button->interactable && button->IsEffective()) {
                // Recorded before PointerDown, so if that callback destroys the button,
                // ForgetComponent can still remove the entry.
                _pressed.push_back({touch.fingerId, button});
                button->PointerDown(touch.fingerId);
            }
        } else if (touch.phase == eTouchPhase::Ended || touch.phase == eTouchPhase::Canceled) {
            for (size_t i = 0; i < _pressed.size(); ++i) {
                if (_pressed[i].fingerId != touch.fingerId) {
                    continue;
                }
                Button* button = _pressed[i].button;
                // The entry is removed before PointerUp, whose callback may itself change
                // _pressed; the loop then ends without reading the list again.
                _pressed.erase(_pressed.begin() + static_cast<std::ptrdiff_t>(i));
                // A cancelled touch skips the raycast, so the button is told the finger is no
                // longer over it. A normal release counts as over it when the hit leads to the
                // same button, even through another child.
                GameObject* hit = touch.phase == eTouchPhase::Ended ? RaycastUI(touch.position) : nullptr;
                const bool stillOver = hit && hit->GetComponentInParent<Button>() == button;
                button->PointerUp(touch.fingerId, stillOver);
                break;
            }
        }
    }
}

}  // namespace engine
