// The engine's runtime: the scene tree, game time and the frame loop, and every engine service the game
// reaches (input, scenes, templates, timers, processes, audio, the device clock, the developer log).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AudioBackend.h"
#include "platform/engine/DevLog.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessScheduler.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SingletonRegistry.h"
#include "platform/engine/TimerQueue.h"

namespace engine {

class Button;
class Camera;
class Canvas;
class Component;
class GameObject;
class Graphic;
class ParticleSystem;

struct ScreenInfo {
    int width = 1280;
    int height = 720;
};

// What the device says about itself; the hosts fill it in.
struct PlatformInfo {
    bool internetReachable = true;
    int targetFrameRate = -1;
    bool neverSleep = false;
    std::string appVersion = "1.0.0";
    std::string deviceModel = "desktop";
    std::string operatingSystem = "Linux";
};

// Hosts and recorders hear about things that leave no other trace.
class RuntimeObserver {
public:
    virtual ~RuntimeObserver() = default;
    virtual void OnParticlePlayed(const ParticleSystem& /*particles*/) {}
    virtual void OnFrameEnd() {}
};

class Runtime {
public:
    Runtime();
    // Destroys the scene (OnDisable/OnDestroy still run) without reaching the audio device or the
    // observers, which hosts may already have taken down.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime created last and still alive; one runs at a time.
    static Runtime* Current();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    // "Root/Child/Leaf" from the scene roots (inactive objects included), or "//name": the first effective
    // object of that name in scene order. Objects waiting to be destroyed are not found.
    GameObject* Find(std::string_view path) const;

    // One frame of `dt` seconds: app events and main-thread work, due delayed calls, Start and Update of
    // every effective component in scene order, due processes, destruction, then any scene load.
    // An object waiting to be destroyed gets no further Update; moving objects around during the frame
    // neither skips nor repeats anyone's Update.
    void Step(double dt);
    bool InFrame() const { return _inFrame; }
    double Time() const { return _time; }
    double DeltaTime() const { return _deltaTime; }
    uint64_t FrameCount() const { return _frame; }

    // Queued and delivered at the start of the next frame. While paused game time stands still and
    // nothing updates.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void Quit();
    bool QuitRequested() const { return _quitDelivered; }
    // A flag that a signal handler or another thread raises to ask for quit: checked at the start of every
    // frame, paused or not, and then handled as Quit(). nullptr stops watching.
    void QuitWhenRaised(const std::atomic<bool>* flag) { _quitFlag = flag; }

    Input& GetInput() { return _input; }
    ScreenInfo& GetScreen() { return _screen; }
    const ScreenInfo& GetScreen() const { return _screen; }
    PlatformInfo& GetPlatform() { return _platform; }
    SceneManager& Scenes() { return _scenes; }
    Resources& GetResources() { return _resources; }
    MainThreadQueue& MainQueue() { return _mainQueue; }
    DevLog& Log() { return _log; }
    Random& GetRandom() { return _random; }
    ProcessScheduler& Processes() { return _processes; }
    TimerQueue& Timers() { return _timers; }
    SingletonRegistry& Singletons() { return _singletons; }

    AudioBackend& Audio() { return *_audio; }
    // The host keeps ownership; nullptr restores silence.
    void SetAudio(AudioBackend* audio);
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

    const DeviceClock& Clock() const { return *_clock; }
    void SetClock(const DeviceClock* clock);

    // The first enabled camera marked main that is still effective.
    Camera* MainCamera() const;

    // The topmost effective hit-testable UI element at a screen point, or nullptr.
    GameObject* RaycastUI(Vec2 screenPoint) const;
    bool IsPointerOverUI(int fingerId) const;

    void AddObserver(RuntimeObserver* observer) { _observers.push_back(observer); }
    void RemoveObserver(RuntimeObserver* observer);
    void NotifyParticlePlayed(const ParticleSystem& particles);

    // Unique numbers for this runtime's objects (audio sources and the like).
    uint64_t NextSerial() { return ++_serial; }

    // Engine internals used by GameObject, Component, Camera and SceneManager.
    void ScheduleDestroy(GameObject& object);
    void ForgetPendingDestroy(GameObject& object);
    // Destroys every object whose destruction is pending, now.
    void RunPendingDestruction();
    void ForgetComponent(Component& component);
    void TakeOutOfStartQueue(Component& component);
    void QueueStart(Component& component);
    // Something that decides which components update, or in what order, changed: the next frame walks
    // the tree again for its update list instead of reusing the last one.
    void InvalidateUpdateOrder() { _updateOrderDirty = true; }
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object, size_t index = SIZE_MAX);
    void DestroyAllExceptSurvivors();
    void RegisterCamera(Camera& camera);
    void UnregisterCamera(Camera& camera);

private:
    void AdvanceTime(double dt);
    void DeliverAppEvents();
    void DispatchPointers();
    void RunStarts();
    void CollectUpdates(GameObject& object);
    void RunUpdates();
    void DestroyNow(GameObject& object);
    void EndTree(GameObject& object);
    static void MarkDestroyPending(GameObject& object);
    void Free(GameObject& object);
    void CollectCanvases(GameObject& object, std::vector<Canvas*>& out) const;
    void RaycastInto(GameObject& object, Vec2 point, GameObject*& hit) const;

    struct PressedButton {
        int fingerId;
        Button* button;
    };

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<GameObject*> _pendingDestroy;
    std::vector<GameObject*> _destroyBatch;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _updateList;
    bool _updateOrderDirty = true;
    std::vector<Camera*> _cameras;
    std::vector<PressedButton> _pressed;
    mutable std::vector<Canvas*> _canvasScratch;
    std::vector<RuntimeObserver*> _observers;

    DevLog _log;
    Input _input;
    ScreenInfo _screen;
    PlatformInfo _platform;
    MainThreadQueue _mainQueue;
    Random _random;
    ProcessScheduler _processes{_log};
    TimerQueue _timers;
    SingletonRegistry _singletons;
    SceneManager _scenes{*this};
    Resources _resources{*this};
    SilentAudio _silentAudio;
    AudioBackend* _audio = &_silentAudio;
    SystemClock _systemClock;
    const DeviceClock* _clock = &_systemClock;
    float _masterVolume = 1.0f;

    double _time = 0.0;
    // Compensated summation: an hour of 1/60 s frames would otherwise drift by 1e-8 s, enough to move a
    // timer due on the whole second to the following frame.
    double _timeSum = 0.0;
    double _timeCarry = 0.0;
    double _deltaTime = 0.0;
    uint64_t _frame = 0;
    uint64_t _serial = 0;
    bool _inFrame = false;
    bool _paused = false;
    std::vector<bool> _pauseEvents;
    bool _quitPending = false;
    bool _quitDelivered = false;
    const std::atomic<bool>* _quitFlag = nullptr;
    Runtime* _previous = nullptr;
};

}  // namespace engine
